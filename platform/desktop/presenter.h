#pragma once

#include <cstdint>
#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/win/win_types.h"

namespace desktop {

// A real screen the desktop's windows are shown on (an X display): it brings the wall
// clock and outside input, and shows what the compositor would draw, window by window.
// The headless desktop keeps the windows, the script's timeline and the compositor.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // Milliseconds on the wall clock since the presenter started.
  virtual std::uint64_t Now() = 0;
  // The loop is idle until `time`: shows what changed, then waits for that time or for
  // outside input, whichever comes first.
  virtual void WaitUntil(std::uint64_t time) = 0;
  // Delivers one piece of outside input that has arrived; true when it did.
  virtual bool RunInput() = 0;
  // Whether outside input is waiting to be delivered.
  virtual bool InputPending() = 0;
  // Whether the run goes on waiting for outside input when the script has run out.
  virtual bool Live() = 0;
  // Part of the screen changed (screen coordinates).
  virtual void Damaged(const win32::RECT& rect) = 0;
  // The screen as the presenter shows it, or null when it cannot be read.
  virtual std::unique_ptr<gfx::Bitmap> Capture() = 0;
};

}  // namespace desktop
