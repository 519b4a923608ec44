/*
 * Shared helpers for the demo benchmarks: a per-thread CPU clock, a median, a memcpy baseline,
 * one-time class registration and paths into the demo folder. DemoWindow loads demo.frm, shows it
 * and composes it once. FullRedraw then invalidates its visible window tree, damages its rectangle
 * and composes. SurfaceBytes adds up the surface bitmaps of a window tree.
 */
#include "bench/demo/demo_window.h"

#include <time.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "library/library.h"
#include "platform/host/form_io/form_io.h"
#include "platform/host/types/engine_classes.h"
#include "platform/win/user32.h"
#include "platform/win/window_manager.h"

namespace benchdemo {

// Thread CPU time, so sleeps and other threads are not counted in a sample.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// nth_element reorders the caller's vector. For an even count the upper middle is taken, e.g. 4
// samples give index 2.
double Median(std::vector<double>& samples) {
  if (samples.empty()) return 0;
  auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

double MemcpySeconds(std::size_t bytes) {
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes, 0);
  // Rounds of several copies each, so the clock's grain does not show.
  const int copies = static_cast<int>(std::max<std::size_t>(1, (4u << 20) / bytes));
  std::vector<double> rounds;
  // An odd 41 rounds makes the median one real round.
  for (int r = 0; r < 41; ++r) {
    const double start = ThreadSeconds();
    for (int i = 0; i < copies; ++i) {
      // Changing a byte before each copy, plus the empty asm, keeps the compiler from merging or
      // dropping repeated identical copies.
      from[static_cast<std::size_t>(i) % bytes] = static_cast<char>(i);
      std::memcpy(to.data(), from.data(), bytes);
      asm volatile("" : : "r"(to.data()) : "memory");
    }
    rounds.push_back((ThreadSeconds() - start) / copies);
  }
  return Median(rounds);
}

void RegisterClasses() {
  // A static local is initialised once, so repeated calls register nothing twice.
  static const bool done = [] {
    host::RegisterEngineClasses();
    quorin::RegisterLibraryClasses();
    return true;
  }();
  (void)done;
}

std::string DemoFile(const std::string& name) {
  return std::string(QUORIN_DEMO_DIR) + "/" + name;
}

DemoWindow::DemoWindow(desktop::HeadlessDesktop& headless) : headless_(headless) {
  RegisterClasses();
  form_ = host::formio::LoadFormFile(DemoFile("demo.frm")).form;
  form_->Show();
  // Run and Screen here leave the window drawn before any timed redraw.
  headless_.Run();
  headless_.Screen();
  hwnd_ = form_->hWnd();
}

DemoWindow::~DemoWindow() {
  // A form already unloaded is not unloaded again.
  if (form_ && form_->alive()) host::Unload(*form_);
}

win32::RECT DemoWindow::rect() const {
  win32::RECT r{};
  win32::GetWindowRect(hwnd_, &r);
  return r;
}

namespace {

// A hidden window and its children have nothing on the screen to redraw.
void InvalidateTree(win::WindowManager& windows, win::Window& window) {
  if (!window.visible()) return;
  windows.Invalidate(window, nullptr, true);
  windows.InvalidateFrame(window);
  for (win32::HWND child : window.children) {
    if (win::Window* w = windows.Find(child)) InvalidateTree(windows, *w);
  }
}

double TreeSurfaceBytes(win::WindowManager& windows, const win::Window& window) {
  // 4 bytes per pixel, e.g. an 800 x 600 surface gives 1,920,000 bytes.
  double bytes = window.surface ? 4.0 * window.surface->width() * window.surface->height() : 0;
  for (win32::HWND child : window.children) {
    if (const win::Window* w = windows.Find(child)) bytes += TreeSurfaceBytes(windows, *w);
  }
  return bytes;
}

}  // namespace

double SurfaceBytes(desktop::HeadlessDesktop& headless, win32::HWND hwnd) {
  win::WindowManager& windows = headless.desktop().windows();
  const win::Window* window = windows.Find(hwnd);
  return window ? TreeSurfaceBytes(windows, *window) : 0;
}

void DemoWindow::FullRedraw() {
  win::WindowManager& windows = headless_.desktop().windows();
  if (win::Window* top = windows.Find(hwnd_)) InvalidateTree(windows, *top);
  // Damaging the whole rectangle makes Compose redo all of it, not just what changed.
  headless_.compositor().Damage(rect());
  headless_.compositor().Compose(headless_.desktop());
}

}  // namespace benchdemo
