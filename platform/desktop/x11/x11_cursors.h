#pragma once

#include <X11/Xlib.h>

#include <map>

#include "platform/desktop/x11/x11_connection.h"
#include "platform/win/input_state.h"

namespace desktop::x11 {

// X cursors made from the platform's cursor shapes (drawn as the compositor draws them),
// two-coloured as the core protocol allows: dark pixels black, light ones white.
class Cursors {
 public:
  explicit Cursors(Connection& connection) : connection_(connection) {}
  ~Cursors();
  Cursors(const Cursors&) = delete;
  Cursors& operator=(const Cursors&) = delete;

  // The X cursor for the shape `input` shows now.
  Cursor For(const win::InputState& input);

 private:
  Cursor Make(const win::InputState& input);

  Connection& connection_;
  std::map<win32::HCURSOR, Cursor> made_;
};

}  // namespace desktop::x11
