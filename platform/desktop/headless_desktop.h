#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/compositor.h"
#include "platform/desktop/presenter.h"
#include "platform/desktop/robot.h"
#include "platform/desktop/timeline.h"
#include "platform/win/desktop.h"

namespace desktop {

// The embedded desktop: a virtual clock that moves only when the loop is idle or on Sleep,
// the robot's timeline as its input, and a compositor that renders the screen to a bitmap.
// Making one makes its window-system desktop the current one.
class HeadlessDesktop : public win::DesktopDriver {
 public:
  explicit HeadlessDesktop(win::DesktopSettings settings = {});
  ~HeadlessDesktop() override;

  win::Desktop& desktop() { return *desktop_; }
  Robot& robot() { return robot_; }
  Timeline& timeline() { return timeline_; }
  Compositor& compositor() { return compositor_; }

  // Shows the windows on a real screen with its wall clock and input (not owned; null goes
  // back to the virtual clock). The script's timeline keeps running on the new clock.
  void SetPresenter(Presenter* presenter);
  Presenter* presenter() const { return presenter_; }

  // Runs the message loop until the script has run out and nothing more is due (and, with a
  // live presenter, until it no longer waits for input).
  void Run();
  // The screen as it is now (recomposing what changed).
  const gfx::Bitmap& Screen();
  // Writes the screen as a PNG: the presenter's real screen when one is attached.
  bool SaveScreen(const std::string& path);
  const std::vector<std::string>& log() const { return log_; }

  // The driver interface.
  std::uint64_t Now() override;
  void AdvanceClock(std::uint64_t time) override;
  std::optional<std::uint64_t> NextInputTime() override;
  bool RunDueInput() override;
  void ScreenDamaged(const win32::RECT& rect) override;
  void Log(std::string_view line) override { log_.emplace_back(line); }

 private:
  // A scripted action that is running, and how deep the loop waited when it started.
  struct Running {
    std::uint64_t due = 0;
    int modal_depth = 0;
    std::uint64_t sleeps = 0;
  };
  // Whether the next action may start while `running_` ones have not returned.
  bool MayStartNested(const Timeline::Action& next) const;

  // How often a live presenter is woken up when nothing else is due.
  static constexpr std::uint64_t kPollMs = 250;

  std::uint64_t now_ = 0;
  Presenter* presenter_ = nullptr;
  std::uint64_t presenter_base_ = 0;  // the virtual time when the presenter took over
  std::vector<Running> running_;
  Timeline timeline_;
  Robot robot_{*this};
  Compositor compositor_;
  std::vector<std::string> log_;
  std::unique_ptr<win::Desktop> desktop_;
};

}  // namespace desktop
