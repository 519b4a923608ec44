#pragma once

#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/region.h"
#include "platform/win/desktop.h"
#include "platform/win/window.h"

namespace desktop {

// Draws a top-level window with its children onto `target` with the window's top-left corner
// at (0, 0), within `clip` (window coordinates) and the window's shape, unblended: what a
// presenter that shows each window on its own puts in it, and what the compositor blends.
void RenderWindow(win::Desktop& desktop, win::Window& window, const gfx::Region& clip,
                  gfx::Bitmap& target);

// Renders the screen: the desktop window's wallpaper, the top-level windows in z-order with
// their children, regions and layered opacity, and the cursor. It keeps the last screen
// and recomposes only the parts reported damaged.
class Compositor {
 public:
  Compositor(int width, int height);

  void Damage(const win32::RECT& rect);
  void DamageAll();
  // Paints what windows wait to paint, recomposes the damaged area and draws the cursor.
  const gfx::Bitmap& Compose(win::Desktop& desktop);
  const gfx::Bitmap& screen() const { return *screen_; }
  bool draw_cursor = true;
  // The area recomposed by the last Compose, for tests and benchmarks.
  const gfx::Region& last_composed() const { return last_composed_; }

 private:
  void ComposeArea(win::Desktop& desktop, const gfx::Region& area);
  void DrawWindow(win::Desktop& desktop, win::Window& window, win32::POINT origin,
                  const gfx::Region& clip, pixman_image_t* target, win32::POINT target_origin);

  std::unique_ptr<gfx::Bitmap> screen_;
  gfx::Region damage_;
  gfx::Region last_composed_;
  win32::RECT cursor_rect_{};
};

}  // namespace desktop
