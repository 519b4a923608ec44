#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/headless_desktop.h"
#include "platform/desktop/presenter.h"

// Xlib's types, without its macros in every file that shows windows.
union _XEvent;
struct _XDisplay;

namespace desktop::x11 {

class Connection;
class WindowSet;

// Presents a desktop on an X display: every shown top-level window is a real X window, time
// is the wall clock, and X input goes through the platform's input calls, one event at a
// time, as the robot's would.
class X11Presenter : public Presenter {
 public:
  // Opens `display_name` (null: $DISPLAY); null with `error` set when it cannot.
  static std::unique_ptr<X11Presenter> Open(const char* display_name, std::string* error);
  ~X11Presenter() override;

  // Settings for a desktop that fills this screen: its size and the outside work area.
  win::DesktopSettings Fit(win::DesktopSettings settings) const;
  // Starts presenting `desktop` (which must outlive this presenter or detach it first).
  void Attach(HeadlessDesktop& desktop);
  void Detach();
  // Whether the run waits for input once the script has run out; unset: it does not.
  void set_live(std::function<bool()> live) { live_ = std::move(live); }

  // Pushes what changed to the server and waits until it has been drawn.
  void Flush();
  // The X window showing a top-level platform window (0 while it is not shown), and its
  // pixels as the server holds them.
  unsigned long XWindowOf(win32::HWND hwnd) const;
  std::unique_ptr<gfx::Bitmap> ReadWindow(win32::HWND hwnd);
  // The Xlib connection, for tools that send input as a person would (XTEST).
  ::_XDisplay* display() const;

  // Presenter.
  std::uint64_t Now() override;
  void WaitUntil(std::uint64_t time) override;
  bool RunInput() override;
  bool InputPending() override;
  bool Live() override { return live_ && live_(); }
  void Damaged(const win32::RECT& rect) override;
  std::unique_ptr<gfx::Bitmap> Capture() override;

 private:
  explicit X11Presenter(std::unique_ptr<Connection> connection);
  // Brings the X windows and the pointer in line with the platform.
  void Present();
  // Moves the X pointer to the platform's cursor when something else than X moved it.
  void FollowCursor();
  // Turns one X event into platform input waiting in `pending_` (or handles it here).
  void Handle(::_XEvent& event);

  std::unique_ptr<Connection> connection_;
  std::unique_ptr<WindowSet> windows_;
  HeadlessDesktop* desktop_ = nullptr;
  std::function<bool()> live_;
  std::deque<std::function<void()>> pending_;
  std::chrono::steady_clock::time_point start_;
  std::uint64_t last_sync_ = 0;
  win32::POINT pointer_{-1, -1};  // where the X pointer last put the platform's cursor
};

}  // namespace desktop::x11
