/*
 * Backs a control's drawing with an optional persistent bitmap and paints it into the control's
 * window. The bitmap is created lazily and kept at the surface's size only after UseImage; with
 * AutoRedraw, or with no window, hDC and Cls draw on it, otherwise hDC hands out a window DC with
 * its origin set to the surface. PaintWindow either copies the bitmap to the window or fills the
 * background and raises Paint, then lets DrawOverImage add what lies on top. ScaleMode coordinates
 * reach pixels through twips and the display's twips per pixel.
 */
#include "platform/host/control/surface.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/blit.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/gdi.h"
#include "platform/gfx/text.h"
#include "platform/host/control/control.h"
#include "platform/vb/error.h"
#include "platform/vb/units.h"

namespace host {

namespace {

// Where the client area starts inside the window's surface: the client DC's own origin,
// which the engine's offsets add to.
win32::POINT ClientBase(win32::HWND hwnd) {
  // Example: a window at 100,100 whose client area starts at 102,125 on screen gives 2,25.
  win32::RECT window;
  win32::GetWindowRect(hwnd, &window);
  win32::POINT client{0, 0};
  win32::ClientToScreen(hwnd, &client);
  return {client.x - window.left, client.y - window.top};
}

void SetOrigin(win32::HDC dc, win32::POINT base, win32::POINT offset) {
  // Drawing at 0,0 then lands at the surface's top-left inside the client area.
  win32::SetViewportOrgEx(dc, base.x + offset.x, base.y + offset.y, nullptr);
}

// While a window paints, its visible child windows are left out of its DC's clip
// (WS_CLIPCHILDREN): their own opaque surfaces cover those pixels on the screen. A child
// with a window region is not left out, as the parent shows around its shape.
class ClipChildren {
 public:
  // Acts only on engine device contexts that already have a clip; child rectangles are made
  // window-relative to match that clip.
  ClipChildren(win32::HWND hwnd, win32::HDC dc) : dc_(gfx::FindDeviceContext(dc)) {
    if (!dc_ || !dc_->clip()) return;
    saved_ = dc_->clip();
    gfx::Region clip = *saved_;
    win32::RECT window;
    win32::GetWindowRect(hwnd, &window);
    win32::HRGN probe = win32::CreateRectRgn(0, 0, 0, 0);
    for (win32::HWND child = win32::GetWindow(hwnd, win32::GW_CHILD); child;
         child = win32::GetWindow(child, win32::GW_HWNDNEXT)) {
      // GetWindowRgn gives 0 for a child with no region; the probe only receives the copy and is
      // deleted after the loop.
      if (!win32::IsWindowVisible(child) || win32::GetWindowRgn(child, probe) != 0) continue;
      win32::RECT r;
      win32::GetWindowRect(child, &r);
      clip.Subtract(gfx::Region(r.left - window.left, r.top - window.top, r.right - window.left,
                                r.bottom - window.top));
    }
    win32::DeleteObject(probe);
    dc_->set_clip(std::move(clip));
  }
  ~ClipChildren() {
    // Restores the clip only if the constructor replaced it; copying is deleted so the restore
    // happens once.
    if (saved_) dc_->set_clip(std::move(saved_));
  }
  ClipChildren(const ClipChildren&) = delete;
  ClipChildren& operator=(const ClipChildren&) = delete;

 private:
  gfx::DeviceContext* dc_;
  std::optional<gfx::Region> saved_;
};

}  // namespace

// A 1x1 bitmap keeps image_ non-null before the surface has a size.
DrawingSurface::DrawingSurface() : image_(std::make_shared<gfx::Bitmap>(1, 1)) {}

DrawingSurface::~DrawingSurface() {
  if (image_dc_) win32::DeleteDC(image_dc_);
}

void DrawingSurface::EnsureImage() {
  // The DC is made on first need and starts filled with the background at the bitmap's current
  // size.
  if (!image_dc_) {
    image_dc_ = gfx::CreateDeviceContext(image_);
    FillBackground(image_dc_, image_->width(), image_->height());
  }
}

win32::SIZE DrawingSurface::ImageSize() const {
  win32::SIZE size = SurfaceSize();
  // Never smaller than 1x1, even for a surface with no area.
  return {std::max<int>(1, size.cx), std::max<int>(1, size.cy)};
}

void DrawingSurface::SurfaceResized() {
  const win32::SIZE size = ImageSize();
  // size_ holds the last seen size, so a call with an unchanged size does nothing.
  if (size.cx == size_.cx && size.cy == size_.cy) return;
  size_ = size;
  if (image_used_) FitImage();
  InvalidateSurface();
}

void DrawingSurface::UseImage() {
  EnsureImage();
  // EnsureImage runs every time so the DC exists; fitting and filling happen only on first use.
  if (image_used_) return;
  image_used_ = true;
  FitImage();
  FillBackground(image_dc_, image_->width(), image_->height());
}

void DrawingSurface::FitImage() {
  const win32::SIZE size = ImageSize();
  const int w = size.cx, h = size.cy;
  if (w == image_->width() && h == image_->height()) return;
  int old_w = image_->width();
  int old_h = image_->height();
  // Resize fills new pixels with BackColor, and the DC is pointed at the bitmap again afterwards.
  image_->Resize(w, h, gfx::ArgbFromColorref(vb::TranslateColor(back_color_)));
  if (gfx::DeviceContext* dc = gfx::FindDeviceContext(image_dc_)) dc->set_target(image_);
  // New parts show the background picture as well.
  if (image_dc_ && !vb::IsEmpty(picture_) && (w > old_w || h > old_h)) {
    gfx::DeviceContext* dc = gfx::FindDeviceContext(image_dc_);
    if (dc) {
      gfx::StretchPixels(*dc, 0, 0, picture_->PixelWidth(), picture_->PixelHeight(),
                         gfx::PixelSource::From(*picture_->Pixels()), 0, 0, picture_->PixelWidth(),
                         picture_->PixelHeight());
    }
  }
}

win32::HDC DrawingSurface::hDC() {
  // Without AutoRedraw but with a window, each call gets a fresh window DC with the surface origin
  // applied.
  if (auto_redraw_) {
    UseImage();
    return image_dc_;
  }
  win32::HWND hwnd = SurfaceWindow();
  if (!hwnd) {
    UseImage();
    return image_dc_;
  }
  win32::HDC dc = win32::GetDC(hwnd);
  SetOrigin(dc, ClientBase(hwnd), SurfaceOrigin());
  return dc;
}

void DrawingSurface::AutoRedraw(bool value) {
  if (auto_redraw_ == value) return;
  auto_redraw_ = value;
  // Turning AutoRedraw on starts the image from a cleared background; turning it off only asks for
  // a repaint.
  if (value) {
    UseImage();
    Cls();
  }
  InvalidateSurface();
}

void DrawingSurface::ScaleMode(std::int16_t value) {
  // Modes TwipsPerUnit does not know give 0 and are refused.
  if (TwipsPerUnit(value, true) == 0) throw vb::Error(vb::kInvalidPropertyValue);
  scale_mode_ = value;
}

int DrawingSurface::ToPixelX(float value) const {
  // Example: ScaleMode in inches at 15 twips per pixel turns 1 into 1440 / 15 = 96 pixels, rounded
  // half up.
  return static_cast<int>(
      std::floor(value * TwipsPerUnit(scale_mode_, true) / vb::Display().twips_per_pixel_x + 0.5f));
}
int DrawingSurface::ToPixelY(float value) const {
  return static_cast<int>(std::floor(
      value * TwipsPerUnit(scale_mode_, false) / vb::Display().twips_per_pixel_y + 0.5f));
}
float DrawingSurface::FromPixelX(float pixels) const {
  return pixels * vb::Display().twips_per_pixel_x / TwipsPerUnit(scale_mode_, true);
}
float DrawingSurface::FromPixelY(float pixels) const {
  return pixels * vb::Display().twips_per_pixel_y / TwipsPerUnit(scale_mode_, false);
}

float DrawingSurface::ScaleWidth() const {
  return FromPixelX(static_cast<float>(SurfaceSize().cx));
}
float DrawingSurface::ScaleHeight() const {
  return FromPixelY(static_cast<float>(SurfaceSize().cy));
}

float DrawingSurface::ScaleX(float width, std::optional<std::int16_t> from,
                             std::optional<std::int16_t> to) const {
  // Example: by default 2540 HIMETRIC in a twips ScaleMode gives 2540 * (1440 / 2540) / 1 = 1440.
  return ConvertScale(width, from.value_or(vbHimetric), to.value_or(scale_mode_), true);
}
float DrawingSurface::ScaleY(float height, std::optional<std::int16_t> from,
                             std::optional<std::int16_t> to) const {
  return ConvertScale(height, from.value_or(vbHimetric), to.value_or(scale_mode_), false);
}

void DrawingSurface::FillBackground(win32::HDC hdc, int width, int height) {
  win32::HBRUSH brush = win32::CreateSolidBrush(vb::TranslateColor(back_color_));
  win32::RECT r{0, 0, width, height};
  win32::FillRect(hdc, &r, brush);
  win32::DeleteObject(brush);
  // The picture sits at the top-left at its own size, unstretched; the context's origin is saved
  // and restored around the draw.
  if (!vb::IsEmpty(picture_)) {
    if (gfx::DeviceContext* dc = gfx::FindDeviceContext(hdc)) {
      win32::POINT o = dc->origin;
      gfx::StretchPixels(*dc, 0, 0, picture_->PixelWidth(), picture_->PixelHeight(),
                         gfx::PixelSource::From(*picture_->Pixels()), 0, 0, picture_->PixelWidth(),
                         picture_->PixelHeight());
      dc->origin = o;
    }
  }
}

void DrawingSurface::Cls() {
  current_x_ = 0;
  current_y_ = 0;
  // Without AutoRedraw the image never shows: an unused one is left for its first use, which
  // starts from the background.
  if (auto_redraw_ || (!SurfaceWindow() && image_used_)) {
    UseImage();
    FillBackground(image_dc_, image_->width(), image_->height());
  }
  InvalidateSurface();
}

void DrawingSurface::PaintPicture(const vb::PictureRef& picture, float x1, float y1,
                                  std::optional<float> width1, std::optional<float> height1,
                                  std::optional<float> x2, std::optional<float> y2,
                                  std::optional<float> width2, std::optional<float> height2) {
  if (vb::IsEmpty(picture)) throw vb::Error(vb::kInvalidProcedureCall);
  const int pw = picture->PixelWidth();
  const int ph = picture->PixelHeight();
  int dx = ToPixelX(x1);
  int dy = ToPixelY(y1);
  // An omitted destination size is the picture's size; an omitted source size is the rest of the
  // picture past the source point, so a 100-pixel-wide picture with a source x of 30 pixels copies
  // 70. Source values are ScaleMode units too.
  int dw = width1 ? ToPixelX(*width1) : pw;
  int dh = height1 ? ToPixelY(*height1) : ph;
  int sx = x2 ? ToPixelX(*x2) : 0;
  int sy = y2 ? ToPixelY(*y2) : 0;
  int sw = width2 ? ToPixelX(*width2) : pw - sx;
  int sh = height2 ? ToPixelY(*height2) : ph - sy;
  win32::HDC hdc = hDC();
  gfx::DeviceContext* dc = gfx::FindDeviceContext(hdc);
  if (!dc) return;
  gfx::StretchPixels(*dc, dx, dy, dw, dh, gfx::PixelSource::From(*picture->Pixels()), sx, sy, sw,
                     sh);
  // Without AutoRedraw the draw went straight to the window, so no repaint is requested.
  if (!auto_redraw_) return;
  InvalidateSurface();
}

void DrawingSurface::Refresh() {
  PaintWindow();
}

void DrawingSurface::BackColor(vb::OLE_COLOR value) {
  back_color_ = value;
  // A new BackColor clears the drawing, as a new Picture does.
  Cls();
}

void DrawingSurface::ForeColor(vb::OLE_COLOR value) {
  fore_color_ = value;
}

void DrawingSurface::Picture(vb::PictureRef value) {
  picture_ = std::move(value);
  Cls();
}

void DrawingSurface::Font(vb::FontRef value) {
  // A null font is refused so TextWidth and TextHeight can dereference font_.
  if (!value) throw vb::Error(vb::kInvalidPropertyValue);
  font_ = std::move(value);
}

float DrawingSurface::TextWidth(const std::string& text) {
  // Measures on the image DC, creating it if needed; the font is selected only for the
  // measurement, then deleted.
  EnsureImage();
  win32::HFONT font = gfx::CreateFontFromStdFont(*font_);
  win32::HGDIOBJ old = win32::SelectObject(image_dc_, font);
  win32::SIZE size{};
  win32::GetTextExtentPoint32A(image_dc_, text, -1, &size);
  win32::SelectObject(image_dc_, old);
  win32::DeleteObject(font);
  return FromPixelX(static_cast<float>(size.cx));
}

float DrawingSurface::TextHeight(const std::string& text) {
  EnsureImage();
  win32::HFONT font = gfx::CreateFontFromStdFont(*font_);
  win32::HGDIOBJ old = win32::SelectObject(image_dc_, font);
  win32::TEXTMETRICA tm;
  win32::GetTextMetricsA(image_dc_, &tm);
  win32::SelectObject(image_dc_, old);
  win32::DeleteObject(font);
  // Line height times line count: "a\nb" holds one newline and measures two lines.
  int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return FromPixelY(static_cast<float>(tm.tmHeight * lines));
}

void DrawingSurface::InvalidateSurface() {
  // FALSE keeps the background from being erased before WM_PAINT.
  if (win32::HWND hwnd = SurfaceWindow()) win32::InvalidateRect(hwnd, nullptr, win32::FALSE);
}

void DrawingSurface::PaintWindow() {
  win32::HWND hwnd = SurfaceWindow();
  // painting_ stops a nested call, such as a Paint handler calling Refresh, from painting mid-way.
  if (!hwnd || painting_) return;
  painting_ = true;
  // The image is fitted to the window before it is copied.
  SurfaceResized();
  win32::HDC dc = win32::GetDC(hwnd);
  ClipChildren clip_children(hwnd, dc);
  const win32::POINT base = ClientBase(hwnd);
  SetOrigin(dc, base, SurfaceOrigin());
  if (auto_redraw_) {
    if (gfx::DeviceContext* target = gfx::FindDeviceContext(dc)) {
      gfx::StretchPixels(*target, 0, 0, image_->width(), image_->height(),
                         gfx::PixelSource::From(*image_), 0, 0, image_->width(), image_->height());
    }
  } else {
    win32::SIZE size = SurfaceSize();
    FillBackground(dc, size.cx, size.cy);
    RaisePaint();
  }
  // Overlays draw in client coordinates, so the surface offset is dropped first.
  SetOrigin(dc, base, {0, 0});
  DrawOverImage(dc);
  win32::ReleaseDC(hwnd, dc);
  // Marks the whole window valid so this paint leaves no WM_PAINT pending.
  win32::ValidateRect(hwnd, nullptr);
  painting_ = false;
}

}  // namespace host
