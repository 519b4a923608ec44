/*
 * Implements the win32 painting calls over the window manager. An invalid window carries an update
 * region, frame_dirty and erase_pending flags, and stays in the paint-pending set until it is
 * painted or validated. BeginPaint and UpdateWindow send WM_NCPAINT before client painting, and
 * look the window up again after each sent message, because a handler may destroy it. ReleaseDC
 * and EndPaint mark the window damaged.
 */
#include "platform/gfx/device_context.h"
#include "platform/win/internal.h"

namespace win32 {

using win::detail::Lookup;
using win::detail::Windows;

HDC GetDC(HWND hwnd) {
  // hwnd 0 stands for the desktop window.
  win::Window* window = hwnd == 0 ? &Windows().desktop_window() : Windows().Find(hwnd);
  if (!window) return 0;
  // The surface is made on first use, so the returned DC has something to draw on.
  if (!window->surface) Windows().UpdateSurface(*window);
  return window->client_dc;
}

HDC GetWindowDC(HWND hwnd) {
  win::Window* window = hwnd == 0 ? &Windows().desktop_window() : Windows().Find(hwnd);
  if (!window) return 0;
  if (!window->surface) Windows().UpdateSurface(*window);
  return window->window_dc;
}

int ReleaseDC(HWND hwnd, HDC hdc) {
  win::Window* window = hwnd == 0 ? &Windows().desktop_window() : Windows().Find(hwnd);
  // Only this window's own client or window DC is accepted.
  if (!window || (hdc != window->client_dc && hdc != window->window_dc)) return 0;
  Windows().Damage(*window);
  return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  win::Window* window = Lookup(hwnd);
  if (!window || !paint) return 0;
  win::WindowManager& windows = Windows();
  if (window->frame_dirty) {
    window->frame_dirty = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
    window = Lookup(hwnd);
    if (!window) return 0;
  }
  RECT client = windows.ClientInWindow(*window);
  // The update region is copied before it is cleared below. rcPaint stays in client coordinates,
  // while the clip is offset into window coordinates and limited to the client. For example,
  // update {0,0,10,10} with the client at left 3, top 22 gives a clip of {3,22,13,32}.
  gfx::Region area = window->update;
  paint->hdc = window->client_dc;
  paint->rcPaint = area.bounds();
  paint->fErase = FALSE;
  // Drawing is clipped to what needs painting until EndPaint.
  if (gfx::DeviceContext* dc = gfx::FindDeviceContext(window->client_dc)) {
    gfx::Region clip = area;
    clip.Offset(client.left, client.top);
    clip.Intersect(gfx::Region(client));
    dc->set_clip(clip);
  }
  bool erase = window->erase_pending;
  window->update.Clear();
  window->erase_pending = false;
  windows.paint_pending().erase(hwnd);
  if (erase) {
    // fErase is TRUE when WM_ERASEBKGND returns 0, so the paint handler knows the background is
    // still unerased.
    if (!SendMessageA(hwnd, WM_ERASEBKGND, paint->hdc, 0)) paint->fErase = TRUE;
  }
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT*) {
  win::Window* window = Lookup(hwnd);
  if (!window) return FALSE;
  RECT client = Windows().ClientInWindow(*window);
  if (gfx::DeviceContext* dc = gfx::FindDeviceContext(window->client_dc)) {
    // The clip goes back to the whole client area.
    dc->set_clip(gfx::Region(client));
  }
  Windows().Damage(*window);
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  win::WindowManager& windows = Windows();
  if (hwnd == 0) {
    // A null hwnd invalidates the client area and frame of every window.
    windows.ForEach([&](win::Window& w) {
      windows.Invalidate(w, nullptr, erase);
      windows.InvalidateFrame(w);
      return true;
    });
    return TRUE;
  }
  win::Window* window = Lookup(hwnd);
  if (!window) return FALSE;
  windows.Invalidate(*window, rect, erase);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  win::Window* window = Lookup(hwnd);
  if (!window) return FALSE;
  if (rect) {
    window->update.Subtract(gfx::Region(*rect));
  } else {
    window->update.Clear();
  }
  // The window stays pending while its frame still needs painting.
  if (window->update.empty() && !window->frame_dirty) Windows().paint_pending().erase(hwnd);
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  win::Window* window = Lookup(hwnd);
  if (!window) return FALSE;
  // Hidden windows keep their pending state until they are shown.
  if (!Windows().ShownOnScreen(*window)) return TRUE;
  if (window->frame_dirty) {
    window->frame_dirty = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
    window = Lookup(hwnd);
    if (!window) return TRUE;
  }
  if (!window->update.empty()) {
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    if ((window = Lookup(hwnd))) {
      // The update is cleared even if the WM_PAINT handler never called BeginPaint, so the same
      // paint is not sent again.
      window->update.Clear();
      window->erase_pending = false;
    }
  }
  if (window && window->update.empty() && !window->frame_dirty) {
    Windows().paint_pending().erase(hwnd);
  }
  return TRUE;
}

}  // namespace win32

namespace win {

void PaintPendingWindows() {
  WindowManager& windows = detail::Windows();
  // Hidden windows keep waiting; a round with nothing shown to paint ends the work.
  for (int round = 0; round < 4; ++round) {
    std::vector<win32::HWND> shown;
    for (win32::HWND h : windows.paint_pending()) {
      Window* w = windows.Find(h);
      if (w && windows.ShownOnScreen(*w)) shown.push_back(h);
    }
    if (shown.empty()) return;
    for (win32::HWND h : shown) win32::UpdateWindow(h);
  }
}

}  // namespace win
