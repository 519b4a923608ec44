#include "platform/desktop/x11/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdlib>

namespace desktop::x11 {

namespace {

// Xlib's default handler ends the process on any protocol error; a request about a window
// that went away meanwhile is harmless here, so errors are counted instead.
int g_errors = 0;
int CountError(::Display*, XErrorEvent*) {
  ++g_errors;
  return 0;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const char* name, std::string* error) {
  ::Display* display = XOpenDisplay(name);
  if (!display) {
    const char* shown = name ? name : std::getenv("DISPLAY");
    *error = std::string("cannot open the X display ") + (shown ? shown : "(DISPLAY is not set)");
    return nullptr;
  }
  int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  if (DefaultDepth(display, screen) != 24 || visual->c_class != TrueColor ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF ||
      ImageByteOrder(display) != LSBFirst) {
    XCloseDisplay(display);
    *error = "the X screen is not 24-bit TrueColor (start Xvfb with -screen 0 WxHx24)";
    return nullptr;
  }
  std::unique_ptr<Connection> c(new Connection());
  c->display_ = display;
  c->screen_ = screen;
  c->root_ = RootWindow(display, screen);
  c->visual_ = visual;
  c->width_ = DisplayWidth(display, screen);
  c->height_ = DisplayHeight(display, screen);
  XSetErrorHandler(CountError);
  Atoms& a = c->atoms_;
  auto atom = [display](const char* atom_name) { return XInternAtom(display, atom_name, False); };
  a.net_workarea = atom("_NET_WORKAREA");
  a.net_wm_name = atom("_NET_WM_NAME");
  a.net_wm_state = atom("_NET_WM_STATE");
  a.net_wm_state_above = atom("_NET_WM_STATE_ABOVE");
  a.net_wm_window_opacity = atom("_NET_WM_WINDOW_OPACITY");
  a.net_wm_window_type = atom("_NET_WM_WINDOW_TYPE");
  a.net_wm_window_type_normal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
  a.net_wm_window_type_dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
  a.motif_wm_hints = atom("_MOTIF_WM_HINTS");
  a.utf8_string = atom("UTF8_STRING");
  return c;
}

Connection::~Connection() {
  if (display_) XCloseDisplay(display_);
}

std::optional<win32::RECT> Connection::WorkArea() const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, root_, atoms_.net_workarea, 0, 4, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) != Success) {
    return std::nullopt;
  }
  std::optional<win32::RECT> area;
  if (data && type == XA_CARDINAL && format == 32 && count >= 4) {
    // Format 32 properties come as longs whatever their size on the wire.
    const long* v = reinterpret_cast<const long*>(data);
    area =
        win32::RECT{static_cast<win32::LONG>(v[0]), static_cast<win32::LONG>(v[1]),
                    static_cast<win32::LONG>(v[0] + v[2]), static_cast<win32::LONG>(v[1] + v[3])};
  }
  if (data) XFree(data);
  return area;
}

bool Connection::WaitReadable(int timeout_ms) {
  if (XPending(display_) > 0) return true;
  pollfd fd{ConnectionNumber(display_), POLLIN, 0};
  return poll(&fd, 1, timeout_ms < 0 ? 0 : timeout_ms) > 0;
}

std::unique_ptr<gfx::Bitmap> Connection::Read(Drawable drawable, int x, int y, int width,
                                              int height) {
  if (width <= 0 || height <= 0) return nullptr;
  XImage* image = XGetImage(display_, drawable, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return nullptr;
  auto bitmap = std::make_unique<gfx::Bitmap>(width, height);
  for (int j = 0; j < height; ++j) {
    gfx::Argb* row = bitmap->row(j);
    for (int i = 0; i < width; ++i) {
      row[i] = 0xFF000000u | (static_cast<gfx::Argb>(XGetPixel(image, i, j)) & 0xFFFFFFu);
    }
  }
  XDestroyImage(image);
  return bitmap;
}

void Connection::Put(::Window window, GC gc, const gfx::Bitmap& bitmap, const win32::RECT& part) {
  int w = part.right - part.left, h = part.bottom - part.top;
  if (w <= 0 || h <= 0 || bitmap.width() <= 0 || bitmap.height() <= 0) return;
  // The image only borrows the bitmap's rows.
  XImage* image =
      XCreateImage(display_, visual_, 24, ZPixmap, 0,
                   reinterpret_cast<char*>(const_cast<gfx::Argb*>(bitmap.row(0))),
                   static_cast<unsigned>(bitmap.width()), static_cast<unsigned>(bitmap.height()),
                   32, bitmap.stride_pixels() * 4);
  if (!image) return;
  XPutImage(display_, window, gc, image, part.left, part.top, part.left, part.top,
            static_cast<unsigned>(w), static_cast<unsigned>(h));
  image->data = nullptr;
  XDestroyImage(image);
}

int Connection::errors() const {
  return g_errors;
}

}  // namespace desktop::x11
