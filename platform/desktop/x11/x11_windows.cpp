/*
 * Mirrors the desktop's shown top-level windows as unmanaged X windows. Damage collects changed
 * screen areas, and Exposed collects per-window areas the server lost. Sync walks the platform's
 * top-level list in order, creating each wanted window, then configuring, mapping and filling it.
 * It renders damaged parts into the window's own bitmap and puts the pending parts, then destroys
 * X windows whose handle is gone. It ends by restacking and by following the platform's cursor
 * shape, focus and capture. Each Shown keeps what was last sent, so only changes reach the server.
 */
#include "platform/desktop/x11/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <set>

#include "platform/desktop/compositor.h"
#include "platform/win/input_state.h"
#include "platform/win/window_manager.h"

namespace desktop::x11 {

namespace {

// Given to every created window; Expose events reach Exposed through the presenter, and the
// pointer and key events become platform input there.
constexpr long kEvents = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                         KeyPressMask | KeyReleaseMask | FocusChangeMask;

void SetCardinals(::Display* display, ::Window xid, Atom property, Atom type,
                  const std::vector<long>& values) {
  // Xlib takes format-32 property data as an array of long, so values go as long whatever its
  // width; the count is in elements.
  XChangeProperty(display, xid, property, type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()),
                  static_cast<int>(values.size()));
}

}  // namespace

WindowSet::WindowSet(Connection& connection, win::Desktop& desktop)
    : connection_(connection), desktop_(desktop), cursors_(connection) {
  gc_ = XCreateGC(connection_.get(), connection_.root(), 0, nullptr);
  // The whole screen starts damaged, so the first Sync renders every window it shows.
  damage_ = gfx::Region(desktop_.ScreenRect());
}

WindowSet::~WindowSet() {
  ::Display* display = connection_.get();
  // The grab is released before its window is destroyed.
  if (grabbed_) XUngrabPointer(display, CurrentTime);
  for (auto& [hwnd, shown] : shown_) XDestroyWindow(display, shown.xid);
  if (gc_) XFreeGC(display, gc_);
  XFlush(display);
}

void WindowSet::Damage(const win32::RECT& rect) {
  // Empty or inverted rectangles add nothing.
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  damage_.Union(gfx::Region(rect));
  // Scattered rectangles cost more to track than to push their bounds.
  if (damage_.rect_count() > 64) damage_ = gfx::Region(damage_.bounds());
}

void WindowSet::Exposed(::Window xid, const win32::RECT& rect) {
  for (auto& [hwnd, shown] : shown_) {
    // Only the pending area grows; the next Push sends it again from the stored pixels without
    // rendering.
    if (shown.xid == xid) shown.pending.Union(gfx::Region(rect));
  }
}

::Window WindowSet::XWindowOf(win32::HWND hwnd) const {
  auto found = shown_.find(hwnd);
  return found == shown_.end() ? None : found->second.xid;
}

bool WindowSet::Owns(::Window xid) const {
  for (const auto& [hwnd, shown] : shown_) {
    if (shown.xid == xid) return true;
  }
  return false;
}

WindowSet::Shown& WindowSet::Create(win::Window& window) {
  ::Display* display = connection_.get();
  XSetWindowAttributes attributes{};
  // With override_redirect set, no window manager takes part, and the window is created unmapped;
  // Sync maps it.
  attributes.override_redirect = True;
  attributes.background_pixmap = None;
  attributes.border_pixel = 0;
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = kEvents;
  attributes.cursor = cursor_;
  unsigned long mask =
      CWOverrideRedirect | CWBackPixmap | CWBorderPixel | CWBitGravity | CWEventMask | CWCursor;
  ::Window xid =
      XCreateWindow(display, connection_.root(), window.rect.left, window.rect.top,
                    static_cast<unsigned>(window.width()), static_cast<unsigned>(window.height()),
                    0, 24, InputOutput, connection_.visual(), mask, &attributes);
  XClassHint class_hint{const_cast<char*>("quorin-run"), const_cast<char*>("Quorin")};
  XSetClassHint(display, xid, &class_hint);
  const Atoms& atoms = connection_.atoms();
  // Only the tray window's class name gets the dock type; every other window is typed normal.
  bool dock = window.window_class.name == "Shell_TrayWnd";
  SetCardinals(
      display, xid, atoms.net_wm_window_type, XA_ATOM,
      {static_cast<long>(dock ? atoms.net_wm_window_type_dock : atoms.net_wm_window_type_normal)});
  // flags: decorations given; decorations: none (the platform draws every frame).
  SetCardinals(display, xid, atoms.motif_wm_hints, atoms.motif_wm_hints, {2, 0, 0, 0, 0});
  // operator[] inserts the entry keyed by the platform handle.
  Shown& shown = shown_[window.handle];
  shown.xid = xid;
  shown.rect = window.rect;
  // Starts opaque black; the first Sync renders the whole window because it is not yet mapped.
  shown.pixels = std::make_unique<gfx::Bitmap>(window.width(), window.height(), 0xFF000000u);
  return shown;
}

void WindowSet::Configure(Shown& shown, win::Window& window) {
  ::Display* display = connection_.get();
  const Atoms& atoms = connection_.atoms();
  const win32::RECT& r = window.rect;
  if (r.left != shown.rect.left || r.top != shown.rect.top || r.right != shown.rect.right ||
      r.bottom != shown.rect.bottom) {
    XMoveResizeWindow(display, shown.xid, r.left, r.top, static_cast<unsigned>(window.width()),
                      static_cast<unsigned>(window.height()));
    // A move alone keeps the pixels, but a size change resizes the bitmap and marks the whole
    // window to push.
    if (window.width() != shown.pixels->width() || window.height() != shown.pixels->height()) {
      shown.pixels->Resize(window.width(), window.height(), 0xFF000000u);
      shown.pending = gfx::Region(0, 0, window.width(), window.height());
    }
    shown.rect = r;
  }
  // While unmapped, the shape, stacking state and title are sent again, so each map carries
  // current values.
  if (window.region != shown.region || !shown.mapped) {
    if (window.region) {
      std::vector<XRectangle> rects;
      for (const win32::RECT& part : window.region->rects()) {
        rects.push_back({static_cast<short>(part.left), static_cast<short>(part.top),
                         static_cast<unsigned short>(part.right - part.left),
                         static_cast<unsigned short>(part.bottom - part.top)});
      }
      // YXBanded tells the server the rectangles come sorted in y-x bands, so the region's rects()
      // must come in that order.
      XShapeCombineRectangles(display, shown.xid, ShapeBounding, 0, 0, rects.data(),
                              static_cast<int>(rects.size()), ShapeSet, YXBanded);
    } else {
      // A None mask drops the shape, making the window rectangular again.
      XShapeCombineMask(display, shown.xid, ShapeBounding, 0, 0, None, ShapeSet);
    }
    shown.region = window.region;
  }
  // For example, alpha 128 becomes 0x80808080; 255 deletes the property instead.
  int opacity = window.layered() ? window.alpha : 255;
  if (opacity != shown.opacity) {
    if (opacity == 255) {
      XDeleteProperty(display, shown.xid, atoms.net_wm_window_opacity);
    } else {
      // 0xFFFFFFFF is opaque; alpha * 0x01010101 maps 0..255 onto it exactly.
      SetCardinals(display, shown.xid, atoms.net_wm_window_opacity, XA_CARDINAL,
                   {static_cast<long>(static_cast<unsigned long>(opacity) * 0x01010101ul)});
    }
    shown.opacity = opacity;
  }
  if (window.topmost() != shown.topmost || !shown.mapped) {
    if (window.topmost()) {
      SetCardinals(display, shown.xid, atoms.net_wm_state, XA_ATOM,
                   {static_cast<long>(atoms.net_wm_state_above)});
    } else {
      XDeleteProperty(display, shown.xid, atoms.net_wm_state);
    }
    shown.topmost = window.topmost();
  }
  if (window.title != shown.title || !shown.mapped) {
    XStoreName(display, shown.xid, window.title.c_str());
    shown.title = window.title;
  }
}

// Renders only the `render` area into the bitmap, then puts the union of it and earlier pending
// parts, one rectangle each, and clears pending.
void WindowSet::Push(win::Window& window, Shown& shown, const gfx::Region& render) {
  if (!render.empty()) {
    RenderWindow(desktop_, window, render, *shown.pixels);
    shown.pending.Union(render);
  }
  if (shown.pending.empty()) return;
  for (const win32::RECT& part : shown.pending.rects()) {
    connection_.Put(shown.xid, gc_, *shown.pixels, part);
  }
  shown.pending.Clear();
}

void WindowSet::Sync() {
  ::Display* display = connection_.get();
  win::WindowManager& windows = desktop_.windows();
  std::set<win32::HWND> alive;
  std::vector<::Window> order;
  for (win32::HWND h : windows.top_level()) {
    win::Window* window = windows.Find(h);
    if (!window) continue;
    alive.insert(h);
    // A window that is hidden, minimized, empty or without a surface is unmapped but kept, so
    // showing it again needs no new X window.
    bool wanted = window->visible() && window->show_state != win::ShowState::kMinimized &&
                  window->width() > 0 && window->height() > 0 && window->surface;
    auto found = shown_.find(h);
    if (!wanted) {
      if (found != shown_.end() && found->second.mapped) {
        XUnmapWindow(display, found->second.xid);
        found->second.mapped = false;
      }
      continue;
    }
    Shown& shown = found != shown_.end() ? found->second : Create(*window);
    Configure(shown, *window);
    gfx::Region render = damage_;
    // Damage is moved into window coordinates and clipped: screen damage (100,100)-(200,150) over
    // a 300×200 window at (150,120) gives (0,0)-(50,30).
    render.Offset(-window->rect.left, -window->rect.top);
    render.Intersect(gfx::Region(0, 0, window->width(), window->height()));
    if (!shown.mapped) {
      render = gfx::Region(0, 0, window->width(), window->height());
      XMapWindow(display, shown.xid);
      shown.mapped = true;
    }
    Push(*window, shown, render);
    order.push_back(shown.xid);
  }
  // Entries whose handle left the top-level list are destroyed, with any grab on them released
  // first.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (alive.count(it->first)) {
      ++it;
      continue;
    }
    if (grabbed_ == it->second.xid) {
      XUngrabPointer(display, CurrentTime);
      grabbed_ = None;
    }
    XDestroyWindow(display, it->second.xid);
    it = shown_.erase(it);
  }
  // Cleared only after every window has taken its share.
  damage_.Clear();
  Restack(order);
  FollowInput();
  XFlush(display);
}

void WindowSet::Restack(const std::vector<::Window>& order) {
  // XRestackWindows places each window below the one before it, so order.front() ends topmost,
  // raised above all others; the list must run from top to bottom.
  if (order == stacking_) return;
  stacking_ = order;
  if (order.empty()) return;
  ::Display* display = connection_.get();
  XRaiseWindow(display, order.front());
  XRestackWindows(display, const_cast<::Window*>(order.data()), static_cast<int>(order.size()));
}

void WindowSet::FollowInput() {
  ::Display* display = connection_.get();
  win::InputState& input = desktop_.input();
  win::WindowManager& windows = desktop_.windows();
  Cursor cursor = cursors_.For(input);
  // A new cursor goes to every X window and to an active grab.
  if (cursor != cursor_) {
    cursor_ = cursor;
    for (auto& [hwnd, shown] : shown_) XDefineCursor(display, shown.xid, cursor_);
    if (grabbed_) {
      XChangeActivePointerGrab(display, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                               cursor_, CurrentTime);
    }
  }
  // The top-level window of `hwnd` when it is shown, else null.
  auto shown_top = [&](win32::HWND hwnd) -> Shown* {
    win::Window* window = hwnd ? windows.Find(hwnd) : nullptr;
    win::Window* top = window ? windows.TopLevelOf(*window) : nullptr;
    if (!top) return nullptr;
    auto found = shown_.find(top->handle);
    return found != shown_.end() && found->second.mapped ? &found->second : nullptr;
  };
  if (input.active != focused_) {
    // When the active window has no mapped top-level window, focused_ stays unchanged, so a later
    // Sync tries again.
    if (Shown* shown = shown_top(input.active)) {
      XSetInputFocus(display, shown->xid, RevertToPointerRoot, CurrentTime);
      focused_ = input.active;
    }
  }
  // The pointer stays with the window holding the capture (also in move and size loops).
  Shown* capture = shown_top(input.capture);
  ::Window wanted = capture ? capture->xid : None;
  if (wanted != grabbed_) {
    if (grabbed_) XUngrabPointer(display, CurrentTime);
    grabbed_ = None;
    // When the grab fails, grabbed_ stays None, so the next Sync tries again.
    if (wanted &&
        XGrabPointer(display, wanted, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                     GrabModeAsync, GrabModeAsync, None, cursor_, CurrentTime) == GrabSuccess) {
      grabbed_ = wanted;
    }
  }
}

}  // namespace desktop::x11
