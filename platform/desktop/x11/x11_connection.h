#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/win/win_types.h"

namespace desktop::x11 {

// The atoms the presenter uses.
struct Atoms {
  Atom net_workarea = None;
  Atom net_wm_name = None;
  Atom net_wm_state = None;
  Atom net_wm_state_above = None;
  Atom net_wm_window_opacity = None;
  Atom net_wm_window_type = None;
  Atom net_wm_window_type_normal = None;
  Atom net_wm_window_type_dock = None;
  Atom motif_wm_hints = None;
  Atom utf8_string = None;
};

// One connection to an X display with a 24-bit TrueColor screen, whose pixels are laid out
// as the platform's bitmaps are (0x00RRGGBB in 32-bit units), so images go over as they are.
class Connection {
 public:
  // Opens `name` (null: $DISPLAY); null with `error` set when it cannot.
  static std::unique_ptr<Connection> Open(const char* name, std::string* error);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ::Display* get() const { return display_; }
  const Atoms& atoms() const { return atoms_; }
  int screen() const { return screen_; }
  ::Window root() const { return root_; }
  Visual* visual() const { return visual_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The work area a window manager reports (_NET_WORKAREA of the current desktop).
  std::optional<win32::RECT> WorkArea() const;

  // Waits up to `timeout_ms` for the server to send something; true when it did.
  bool WaitReadable(int timeout_ms);
  // Pixels of a drawable (window coordinates), or null when it cannot be read.
  std::unique_ptr<gfx::Bitmap> Read(Drawable drawable, int x, int y, int width, int height);
  // Puts a part of `bitmap` at (x, y) of `window`.
  void Put(::Window window, GC gc, const gfx::Bitmap& bitmap, const win32::RECT& part);
  // Protocol errors seen so far (a window gone under a request is not fatal).
  int errors() const;

 private:
  Connection() = default;

  ::Display* display_ = nullptr;
  Atoms atoms_;
  int screen_ = 0;
  ::Window root_ = 0;
  Visual* visual_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace desktop::x11
