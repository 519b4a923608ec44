#include "platform/desktop/x11/x11_presenter.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/desktop/x11/x11_connection.h"
#include "platform/desktop/x11/x11_keys.h"
#include "platform/desktop/x11/x11_windows.h"
#include "platform/win/input.h"
#include "platform/win/input_state.h"
#include "platform/win/user32.h"
#include "platform/win/window_manager.h"

namespace desktop::x11 {

namespace {

// While the loop is busy the screen is still brought up to date this often.
constexpr std::uint64_t kBusySyncMs = 20;

}  // namespace

std::unique_ptr<X11Presenter> X11Presenter::Open(const char* display_name, std::string* error) {
  std::unique_ptr<Connection> connection = Connection::Open(display_name, error);
  if (!connection) return nullptr;
  return std::unique_ptr<X11Presenter>(new X11Presenter(std::move(connection)));
}

X11Presenter::X11Presenter(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), start_(std::chrono::steady_clock::now()) {
  ::Display* display = connection_->get();
  // Held keys repeat as presses alone, as the platform's auto-repeat does.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, True, &supported);
  // Moves over the background reach the platform's desktop window too.
  XSelectInput(display, connection_->root(), PointerMotionMask);
}

X11Presenter::~X11Presenter() {
  Detach();
}

win::DesktopSettings X11Presenter::Fit(win::DesktopSettings settings) const {
  settings.width = connection_->width();
  settings.height = connection_->height();
  settings.outside_work_area = connection_->WorkArea();
  return settings;
}

void X11Presenter::Attach(HeadlessDesktop& desktop) {
  Detach();
  desktop_ = &desktop;
  windows_ = std::make_unique<WindowSet>(*connection_, desktop.desktop());
  // The platform's cursor starts where the X pointer is.
  ::Window root = None, child = None;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  if (XQueryPointer(connection_->get(), connection_->root(), &root, &child, &x, &y, &wx, &wy,
                    &mask)) {
    pointer_ = {x, y};
    desktop.desktop().input().cursor = pointer_;
  }
  desktop.SetPresenter(this);
}

void X11Presenter::Detach() {
  if (desktop_) desktop_->SetPresenter(nullptr);
  desktop_ = nullptr;
  windows_.reset();
  pending_.clear();
}

void X11Presenter::Present() {
  if (windows_) windows_->Sync();
  FollowCursor();
  last_sync_ = Now();
  XFlush(connection_->get());
}

void X11Presenter::Flush() {
  Present();
  XSync(connection_->get(), False);
}

void X11Presenter::FollowCursor() {
  // Moved by the script or SetCursorPos rather than by the X pointer: the pointer follows.
  // Not while X input waits: the platform's cursor has not caught up with it yet.
  if (!desktop_ || !pending_.empty() || XEventsQueued(connection_->get(), QueuedAlready) > 0) {
    return;
  }
  win32::POINT cursor = desktop_->desktop().input().cursor;
  if (cursor.x == pointer_.x && cursor.y == pointer_.y) return;
  XWarpPointer(connection_->get(), None, connection_->root(), 0, 0, 0, 0, cursor.x, cursor.y);
  pointer_ = cursor;
}

unsigned long X11Presenter::XWindowOf(win32::HWND hwnd) const {
  return windows_ ? windows_->XWindowOf(hwnd) : None;
}

std::unique_ptr<gfx::Bitmap> X11Presenter::ReadWindow(win32::HWND hwnd) {
  if (!desktop_) return nullptr;
  win::PaintPendingWindows();
  Flush();
  win::Window* window = desktop_->desktop().windows().Find(hwnd);
  ::Window xid = XWindowOf(hwnd);
  if (!window || !xid) return nullptr;
  return connection_->Read(xid, 0, 0, window->width(), window->height());
}

::Display* X11Presenter::display() const {
  return connection_->get();
}

std::uint64_t X11Presenter::Now() {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void X11Presenter::WaitUntil(std::uint64_t time) {
  Present();
  for (;;) {
    std::uint64_t now = Now();
    if (now >= time || !pending_.empty()) return;
    if (connection_->WaitReadable(static_cast<int>(std::min<std::uint64_t>(time - now, 1000)))) {
      return;
    }
  }
}

bool X11Presenter::InputPending() {
  return !pending_.empty() || XEventsQueued(connection_->get(), QueuedAfterReading) > 0;
}

bool X11Presenter::RunInput() {
  if (!windows_) return false;
  if (Now() - last_sync_ >= kBusySyncMs) Present();
  ::Display* display = connection_->get();
  while (pending_.empty() && XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    Handle(event);
  }
  if (pending_.empty()) return false;
  // One injection at a time: what it causes is handled before the next, as for the robot.
  std::function<void()> next = std::move(pending_.front());
  pending_.pop_front();
  next();
  return true;
}

void X11Presenter::Handle(XEvent& event) {
  win::InputState& input = desktop_->desktop().input();
  // The pointer at (x, y): the platform's cursor moves there unless it is there already
  // (a press, or the pointer following the script).
  auto move_to = [&](int x, int y) {
    if (input.cursor.x == x && input.cursor.y == y) return;
    pending_.push_back([this, x, y] {
      pointer_ = {x, y};
      win::InjectMouseMove(x, y);
    });
  };
  switch (event.type) {
    case Expose: {
      const XExposeEvent& e = event.xexpose;
      windows_->Exposed(e.window, {e.x, e.y, e.x + e.width, e.y + e.height});
      return;
    }
    case MotionNotify:
      move_to(event.xmotion.x_root, event.xmotion.y_root);
      return;
    case ButtonPress:
    case ButtonRelease: {
      const XButtonEvent& e = event.xbutton;
      win::MouseButton button;
      if (e.button == Button1) {
        button = win::MouseButton::kLeft;
      } else if (e.button == Button2) {
        button = win::MouseButton::kMiddle;
      } else if (e.button == Button3) {
        button = win::MouseButton::kRight;
      } else {
        return;  // wheel steps: the platform has no wheel input
      }
      move_to(e.x_root, e.y_root);
      pending_.push_back(
          [button, down = e.type == ButtonPress] { win::InjectMouseButton(button, down); });
      return;
    }
    case KeyPress:
    case KeyRelease: {
      XKeyEvent& e = event.xkey;
      win32::UINT vk = VirtualKeyOf(XLookupKeysym(&e, 0));
      bool down = e.type == KeyPress;
      if (vk) pending_.push_back([vk, down] { win::InjectKey(vk, down); });
      if (down) {
        // The character the key types (Latin-1), between its press and release.
        char text[8] = {};
        KeySym symbol = NoSymbol;
        int length = XLookupString(&e, text, sizeof text, &symbol, nullptr);
        if (length == 1) {
          char32_t ch = static_cast<unsigned char>(text[0]);
          pending_.push_back([ch] { win::InjectChar(ch); });
        }
      }
      return;
    }
    case MappingNotify:
      XRefreshKeyboardMapping(&event.xmapping);
      return;
    default:
      return;
  }
}

void X11Presenter::Damaged(const win32::RECT& rect) {
  if (windows_) windows_->Damage(rect);
}

std::unique_ptr<gfx::Bitmap> X11Presenter::Capture() {
  // As the compositor does: what waits to be painted is painted before the screen is read.
  win::PaintPendingWindows();
  Flush();
  return connection_->Read(connection_->root(), 0, 0, connection_->width(), connection_->height());
}

}  // namespace desktop::x11
