// Redrawing the demo's main window: the whole window tree repainted and composed, set
// against a memcpy of the window's bytes; and one caption button's hover face, set against
// the full redraw.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/demo/demo_window.h"
#include "platform/win/user32.h"
#include "skin/quorin_skin.h"

namespace {

using benchdemo::DemoWindow;
using benchdemo::Median;
using benchdemo::ThreadSeconds;

// The median seconds of one full redraw, over `rounds` redraws.
double FullRedrawSeconds(DemoWindow& demo, int rounds) {
  std::vector<double> samples;
  for (int i = 0; i < rounds; ++i) {
    const double start = ThreadSeconds();
    demo.FullRedraw();
    samples.push_back(ThreadSeconds() - start);
  }
  return Median(samples);
}

// Every control of the 800 x 600 px window repainted and the window composed onto the
// screen. "x_memcpy" is the median redraw over a memcpy of the window's bytes.
void BM_DemoFullRedraw(benchmark::State& state) {
  desktop::HeadlessDesktop headless;
  DemoWindow demo(headless);
  headless.compositor().draw_cursor = false;
  const win32::RECT r = demo.rect();
  const int width = r.right - r.left, height = r.bottom - r.top;
  std::vector<double> samples;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    demo.FullRedraw();
    samples.push_back(ThreadSeconds() - start);
  }
  const double memcpy_s = benchdemo::MemcpySeconds(static_cast<std::size_t>(width) * height * 4);
  state.counters["width"] = width;
  state.counters["height"] = height;
  state.counters["redraw_us"] = Median(samples) * 1e6;
  state.counters["memcpy_us"] = memcpy_s * 1e6;
  state.counters["x_memcpy"] = Median(samples) / memcpy_s;
  headless.SaveScreen("demo_full_redraw.png");
}
BENCHMARK(BM_DemoFullRedraw)->Unit(benchmark::kMicrosecond);

// The mouse moved onto the close button and off again: each move changes the button's face,
// which is repainted and its damaged area composed. "share_of_full" is the median cost of
// one face change over the median full redraw of the same window.
void BM_DemoHoverCloseButton(benchmark::State& state) {
  desktop::HeadlessDesktop headless;
  DemoWindow demo(headless);
  headless.compositor().draw_cursor = false;
  quorin::QuorinSkin* skin = nullptr;
  for (const auto& control : demo.form().Controls()) {
    if (auto* s = dynamic_cast<quorin::QuorinSkin*>(control.get())) skin = s;
  }
  if (!skin) {
    state.SkipWithError("the demo has no skin");
    return;
  }
  win32::RECT button{};
  win32::GetWindowRect(skin->CloseButton->hWnd(), &button);
  const int on_x = (button.left + button.right) / 2, on_y = (button.top + button.bottom) / 2;
  const int off_x = button.left - 60, off_y = button.bottom + 40;  // on the tab page
  desktop::Robot& robot = headless.robot();
  robot.MoveTo(off_x, off_y).Wait(50);
  headless.Run();
  headless.Screen();
  std::vector<double> samples;
  double area = 0;
  std::int64_t repainted = 0;
  // One face change: the move, the poll of the button's 10 ms timer, the repaint and the
  // composition of what changed.
  auto step = [&](int x, int y) {
    robot.MoveTo(x, y).Wait(10);
    const double start = ThreadSeconds();
    headless.Run();
    headless.Screen();
    samples.push_back(ThreadSeconds() - start);
    const gfx::Region& composed = headless.compositor().last_composed();
    if (composed.contains(on_x, on_y)) ++repainted;
    double pixels = 0;
    for (const win32::RECT& r : composed.rects()) {
      pixels += double(r.right - r.left) * (r.bottom - r.top);
    }
    area = std::max(area, pixels);
  };
  for (auto _ : state) {
    step(on_x, on_y);
    step(off_x, off_y);
  }
  const double face = Median(samples);
  const double full = FullRedrawSeconds(demo, 200);
  state.counters["face_us"] = face * 1e6;
  state.counters["full_us"] = full * 1e6;
  state.counters["composed_px"] = area;
  // Every step should change the face: the share of steps that recomposed the button.
  state.counters["face_changed"] = double(repainted) / double(samples.size());
  state.counters["share_of_full"] = face / full;
}
BENCHMARK(BM_DemoHoverCloseButton)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
