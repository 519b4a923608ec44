// Rendering the Qt Widgets peer of the demo's main window offscreen into a QImage, and our
// own full redraw of the demo's window in the same run, so the two can be set side by side.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "bench/demo/demo_window.h"
#include "bench/qt_peer/peer_window.h"

namespace {

using benchdemo::Median;
using benchdemo::ThreadSeconds;

QApplication& App() {
  static int argc = 1;
  static char name[] = "qt_peer_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// The peer shown offscreen, laid out and rendered once (which loads its pictures).
struct Peer {
  Peer() : window((App(), qtpeer::MakePeerWindow(QUORIN_ARTWORK_DIR))) {
    window->ensurePolished();
    window->show();
    window->render(&image);
  }
  double RenderSeconds() {
    const double start = ThreadSeconds();
    window->render(&image);
    return ThreadSeconds() - start;
  }
  std::unique_ptr<QWidget> window;
  QImage image{800, 600, QImage::Format_ARGB32_Premultiplied};
};

// The peer rendered whole; "x_memcpy" is its median over a memcpy of its bytes.
void BM_QtPeerFullRedraw(benchmark::State& state) {
  Peer peer;
  std::vector<double> samples;
  for (auto _ : state) samples.push_back(peer.RenderSeconds());
  const double qt = Median(samples);
  state.counters["qt_us"] = qt * 1e6;
  state.counters["x_memcpy"] = qt / benchdemo::MemcpySeconds(800 * 600 * 4);
  peer.image.save("qt_peer.png");
}
BENCHMARK(BM_QtPeerFullRedraw)->Unit(benchmark::kMicrosecond);

// Our full redraw of the demo's window and the peer's render, taken in turns so both see
// the same machine; "ours_over_qt" is the ratio of their medians.
void BM_OursOverQt(benchmark::State& state) {
  Peer peer;
  desktop::HeadlessDesktop headless;
  benchdemo::DemoWindow demo(headless);
  headless.compositor().draw_cursor = false;
  std::vector<double> ours, qt;
  for (auto _ : state) {
    qt.push_back(peer.RenderSeconds());
    const double start = ThreadSeconds();
    demo.FullRedraw();
    ours.push_back(ThreadSeconds() - start);
  }
  state.counters["qt_us"] = Median(qt) * 1e6;
  state.counters["ours_us"] = Median(ours) * 1e6;
  state.counters["ours_over_qt"] = Median(ours) / Median(qt);
}
BENCHMARK(BM_OursOverQt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
