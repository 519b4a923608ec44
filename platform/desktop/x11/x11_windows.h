#pragma once

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/x11/x11_connection.h"
#include "platform/desktop/x11/x11_cursors.h"
#include "platform/gfx/region.h"
#include "platform/win/desktop.h"
#include "platform/win/window.h"

namespace desktop::x11 {

// One X window for each shown top-level window of the desktop: unmanaged (override-redirect,
// so no window manager frames, moves or stacks it), at the platform's place, size and z-order,
// shaped by its region, its layered opacity as _NET_WM_WINDOW_OPACITY, its pixels rendered
// window by window as the compositor renders them and pushed where the screen was damaged.
class WindowSet {
 public:
  WindowSet(Connection& connection, win::Desktop& desktop);
  ~WindowSet();
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  void Damage(const win32::RECT& screen_rect);
  // An X window must be drawn again from what was pushed (window coordinates).
  void Exposed(::Window xid, const win32::RECT& rect);
  // Brings the X windows in line with the platform's and pushes what changed.
  void Sync();

  // The X window showing `hwnd`, or None.
  ::Window XWindowOf(win32::HWND hwnd) const;
  // Whether `xid` is one of ours.
  bool Owns(::Window xid) const;

 private:
  struct Shown {
    ::Window xid = None;
    win32::RECT rect{};
    bool mapped = false;
    std::optional<gfx::Region> region;
    int opacity = 255;
    bool topmost = false;
    std::string title;
    std::unique_ptr<gfx::Bitmap> pixels;  // the window as last rendered
    gfx::Region pending;                  // window coordinates still to push
  };

  Shown& Create(win::Window& window);
  void Configure(Shown& shown, win::Window& window);
  void Restack(const std::vector<::Window>& order);
  void FollowInput();
  void Push(win::Window& window, Shown& shown, const gfx::Region& render);

  Connection& connection_;
  win::Desktop& desktop_;
  Cursors cursors_;
  GC gc_ = nullptr;
  std::map<win32::HWND, Shown> shown_;
  gfx::Region damage_;  // screen coordinates
  std::vector<::Window> stacking_;
  win32::HWND focused_ = 0;
  ::Window grabbed_ = None;
  Cursor cursor_ = None;
};

}  // namespace desktop::x11
