#include "platform/desktop/headless_desktop.h"

#include <algorithm>

#include "platform/win/event_loop.h"

namespace desktop {

HeadlessDesktop::HeadlessDesktop(win::DesktopSettings settings)
    : compositor_(settings.width, settings.height) {
  desktop_ = std::make_unique<win::Desktop>(settings, this);
}

HeadlessDesktop::~HeadlessDesktop() {
  desktop_.reset();
}

void HeadlessDesktop::SetPresenter(Presenter* presenter) {
  std::uint64_t now = Now();
  presenter_ = presenter;
  if (presenter_) {
    presenter_base_ = now >= presenter_->Now() ? now - presenter_->Now() : 0;
    presenter_->Damaged(desktop_->ScreenRect());
  } else {
    now_ = now;
  }
}

std::uint64_t HeadlessDesktop::Now() {
  return presenter_ ? presenter_base_ + presenter_->Now() : now_;
}

void HeadlessDesktop::AdvanceClock(std::uint64_t time) {
  if (presenter_) {
    presenter_->WaitUntil(time > presenter_base_ ? time - presenter_base_ : 0);
  } else if (time > now_) {
    now_ = time;
  }
}

std::optional<std::uint64_t> HeadlessDesktop::NextInputTime() {
  std::optional<std::uint64_t> next = timeline_.NextDue();
  if (!presenter_) return next;
  std::optional<std::uint64_t> outside;
  if (presenter_->InputPending()) {
    outside = Now();
  } else if (presenter_->Live()) {
    outside = Now() + kPollMs;
  }
  if (!outside) return next;
  return next ? std::min(*next, *outside) : outside;
}

void HeadlessDesktop::ScreenDamaged(const win32::RECT& rect) {
  compositor_.Damage(rect);
  if (presenter_) presenter_->Damaged(rect);
}

// Actions due at the same time run one after another: the next starts when the previous
// one has returned, or while it waits in a modal loop or has slept. Pending messages pumped
// from inside an action (DoEvents in a setter) do not start it. An action due later than the
// running one began runs from whichever loop pumps when its time comes.
bool HeadlessDesktop::MayStartNested(const Timeline::Action& next) const {
  if (running_.empty()) return true;
  const Running& current = running_.back();
  if (next.due > current.due) return true;
  const win::EventLoop& loop = desktop_->loop();
  return loop.modal_depth() > current.modal_depth || loop.sleeps() > current.sleeps;
}

bool HeadlessDesktop::RunDueInput() {
  // Outside input that has arrived goes first: it was caused before any action now due.
  if (presenter_ && presenter_->RunInput()) return true;
  std::uint64_t now = Now();
  const Timeline::Action* next = timeline_.PeekDue(now);
  if (!next || !MayStartNested(*next)) return false;
  Timeline::Action action = *timeline_.TakeDue(now);
  running_.push_back({action.due, desktop_->loop().modal_depth(), desktop_->loop().sleeps()});
  struct Pop {
    std::vector<Running>& running;
    ~Pop() { running.pop_back(); }
  } pop{running_};
  if (action.run) action.run();
  return true;
}

void HeadlessDesktop::Run() {
  desktop_->loop().RunUntilIdle();
}

const gfx::Bitmap& HeadlessDesktop::Screen() {
  return compositor_.Compose(*desktop_);
}

bool HeadlessDesktop::SaveScreen(const std::string& path) {
  if (presenter_) {
    std::unique_ptr<gfx::Bitmap> shown = presenter_->Capture();
    return shown && gfx::WritePng(*shown, path);
  }
  return gfx::WritePng(Screen(), path);
}

}  // namespace desktop
