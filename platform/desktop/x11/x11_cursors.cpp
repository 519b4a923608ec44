/*
 * Builds X cursors from the platform's cursor shapes and caches one per shape. Make draws the
 * shape into a transparent 128×128 canvas around its middle and clips the drawn bounds to the
 * canvas. It then packs two one-bit pixmaps from that area: a source set where pixels are dark and
 * a mask set where they are visible. XCreatePixmapCursor combines them, and both pixmaps are freed
 * at once.
 */
#include "platform/desktop/x11/x11_cursors.h"

#include <vector>

#include "platform/desktop/cursor_shapes.h"

namespace desktop::x11 {

namespace {

constexpr int kCanvas = 128;  // room for any cursor drawn around the canvas's middle

// A one-bit X bitmap of `rect` in `canvas`: bit set where `test` holds.
template <typename Test>
Pixmap MakeBitmap(::Display* display, ::Window root, const gfx::Bitmap& canvas,
                  const win32::RECT& rect, Test test) {
  // Each row is padded to whole bytes, with bit i%8 of byte i/8 for column i (least significant
  // bit first, as XBM data is). For example, w = 10 gives stride 2, and column 9 sets bit 1 of
  // byte 1.
  int w = rect.right - rect.left, h = rect.bottom - rect.top;
  int stride = (w + 7) / 8;
  std::vector<char> bits(static_cast<std::size_t>(stride) * h, 0);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      if (test(canvas.pixel(rect.left + i, rect.top + j))) {
        bits[static_cast<std::size_t>(j) * stride + i / 8] |= static_cast<char>(1 << (i % 8));
      }
    }
  }
  return XCreateBitmapFromData(display, root, bits.data(), static_cast<unsigned>(w),
                               static_cast<unsigned>(h));
}

}  // namespace

Cursors::~Cursors() {
  for (const auto& [shape, cursor] : made_) XFreeCursor(connection_.get(), cursor);
}

Cursor Cursors::For(const win::InputState& input) {
  // The cache is keyed by cursor_shape, so a result of None is stored and returned too.
  auto found = made_.find(input.cursor_shape);
  if (found != made_.end()) return found->second;
  Cursor cursor = Make(input);
  made_[input.cursor_shape] = cursor;
  return cursor;
}

Cursor Cursors::Make(const win::InputState& input) {
  // Filled with 0, so every pixel the shape leaves untouched has alpha 0 and stays outside the
  // mask.
  gfx::Bitmap canvas(kCanvas, kCanvas, 0);
  int middle = kCanvas / 2;
  win32::RECT drawn = DrawCursor(canvas, input, middle, middle);
  win32::RECT rect{std::max<win32::LONG>(drawn.left, 0), std::max<win32::LONG>(drawn.top, 0),
                   std::min<win32::LONG>(drawn.right, kCanvas),
                   std::min<win32::LONG>(drawn.bottom, kCanvas)};
  if (rect.right <= rect.left || rect.bottom <= rect.top) return None;
  ::Display* display = connection_.get();
  // Opaque means alpha of at least 0x80. Dark means opaque with a 30/59/11 weighted luminance
  // below 128. Pure red gives 255*30/100 = 76, so it is drawn black.
  auto shown = [](gfx::Argb p) { return (p >> 24) >= 0x80; };
  auto dark = [](gfx::Argb p) {
    int luminance = (((p >> 16) & 0xFF) * 30 + ((p >> 8) & 0xFF) * 59 + (p & 0xFF) * 11) / 100;
    return (p >> 24) >= 0x80 && luminance < 128;
  };
  Pixmap source = MakeBitmap(display, connection_.root(), canvas, rect, dark);
  Pixmap mask = MakeBitmap(display, connection_.root(), canvas, rect, shown);
  XColor black{}, white{};
  white.red = white.green = white.blue = 0xFFFF;
  // The hotspot is the canvas middle relative to the clipped corner: drawn from (60, 62), it lands
  // at (4, 2).
  Cursor cursor = XCreatePixmapCursor(display, source, mask, &black, &white,
                                      static_cast<unsigned>(middle - rect.left),
                                      static_cast<unsigned>(middle - rect.top));
  XFreePixmap(display, source);
  XFreePixmap(display, mask);
  return cursor;
}

}  // namespace desktop::x11
