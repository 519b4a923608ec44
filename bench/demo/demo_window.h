#pragma once

// The demo application's main window on a headless desktop, shared by the benchmarks that
// redraw it, hover it, load it and set it against its Qt Widgets peer.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/headless_desktop.h"
#include "platform/host/form/form.h"
#include "platform/win/win_types.h"

namespace benchdemo {

// Seconds of CPU time this thread has used: the machine may be shared, so ratios are taken
// in CPU time rather than wall time.
double ThreadSeconds();
// Seconds one memcpy of `bytes` takes: the median of many rounds.
double MemcpySeconds(std::size_t bytes);
// The median of `samples` (sorted in place).
double Median(std::vector<double>& samples);

// Bytes of the window surfaces of `hwnd` and every window below it.
double SurfaceBytes(desktop::HeadlessDesktop& headless, win32::HWND hwnd);

// The engine's and the library's classes, registered once.
void RegisterClasses();
// apps/demo/<name> of the source tree.
std::string DemoFile(const std::string& name);

// Form1 of apps/demo/demo.frm loaded and shown, the virtual clock run until it is idle and
// the screen composed. The headless desktop must outlive it.
class DemoWindow {
 public:
  explicit DemoWindow(desktop::HeadlessDesktop& headless);
  ~DemoWindow();
  DemoWindow(const DemoWindow&) = delete;
  DemoWindow& operator=(const DemoWindow&) = delete;

  VB::Form& form() { return *form_; }
  win32::HWND hwnd() const { return hwnd_; }
  win32::RECT rect() const;
  // Every window of the form's tree invalidated (client and frame), its area damaged, then
  // painted and composed onto the screen.
  void FullRedraw();

 private:
  desktop::HeadlessDesktop& headless_;
  std::shared_ptr<VB::Form> form_;
  win32::HWND hwnd_ = 0;
};

}  // namespace benchdemo
