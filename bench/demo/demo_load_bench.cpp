// Starting the demo: its form files loaded and the first frame on the screen; and the heap
// each further identical skinned form takes, as a share of the first.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "bench/demo/demo_window.h"
#include "platform/host/form_io/form_io.h"

namespace {

using benchdemo::DemoFile;
using benchdemo::Median;
using benchdemo::ThreadSeconds;

// Bytes the heap holds: small blocks and the mapped ones large bitmaps get.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// demo.frm and child.frm read and built, Form1 shown and the screen composed. The first
// round in the process also decodes the artwork the forms use ("cold_ms"); "warm_ms" is the
// median of the others.
void BM_DemoLoadFirstFrame(benchmark::State& state) {
  benchdemo::RegisterClasses();
  std::vector<double> samples;
  for (auto _ : state) {
    state.PauseTiming();
    auto headless = std::make_unique<desktop::HeadlessDesktop>();
    state.ResumeTiming();
    const double start = ThreadSeconds();
    auto main = host::formio::LoadFormFile(DemoFile("demo.frm")).form;
    auto child = host::formio::LoadFormFile(DemoFile("child.frm")).form;
    main->Show();
    headless->Run();
    headless->Screen();
    samples.push_back(ThreadSeconds() - start);
    state.PauseTiming();
    host::Unload(*main);
    if (child->alive()) host::Unload(*child);
    headless.reset();
    state.ResumeTiming();
  }
  state.counters["cold_ms"] = samples.front() * 1e3;
  state.counters["warm_ms"] = Median(samples) * 1e3;
}
BENCHMARK(BM_DemoLoadFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(25);

// Form1 loaded and shown `kForms` times over: the heap growth of each. "share" is the median
// growth of a further form over the growth of the first; "surfaces_kb" is what of each
// form's growth its window surfaces (one bitmap per window) take, and "share_without_surfaces"
// the share once they are left out of both.
void BM_DemoFormMemory(benchmark::State& state) {
  constexpr int kForms = 6;
  benchdemo::RegisterClasses();
  for (auto _ : state) {
    desktop::HeadlessDesktop headless;
    std::vector<std::shared_ptr<VB::Form>> forms;
    std::vector<double> growth;
    double surfaces = 0;
    for (int i = 0; i < kForms; ++i) {
      const double before = HeapBytes();
      forms.push_back(host::formio::LoadFormFile(DemoFile("demo.frm")).form);
      forms.back()->Show();
      headless.Run();
      headless.Screen();
      growth.push_back(HeapBytes() - before);
      surfaces = benchdemo::SurfaceBytes(headless, forms.back()->hWnd());
    }
    const double first = growth.front();
    std::vector<double> further(growth.begin() + 1, growth.end());
    const double each = Median(further);
    state.counters["first_kb"] = first / 1024;
    state.counters["further_kb"] = each / 1024;
    state.counters["share"] = each / first;
    state.counters["surfaces_kb"] = surfaces / 1024;
    state.counters["share_without_surfaces"] = (each - surfaces) / (first - surfaces);
    for (auto& form : forms) host::Unload(*form);
  }
}
BENCHMARK(BM_DemoFormMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
