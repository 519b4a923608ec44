// The X11 presenter on a real X server (Xvfb): the skinned mail form shown as X windows must
// hold, pixel for pixel, what the headless compositor renders for each window at the same
// step, and mouse input sent through XTEST must give the event log the same gestures give
// when the robot plays them on the headless desktop.

#include "platform/desktop/x11/x11_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/quorin-run/engine.h"
#include "platform/desktop/compositor.h"
#include "platform/win/user32.h"
#include "platform/win/window_manager.h"

// Last: Xlib's macros (None, True, False) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// A person's gesture: the mouse to a point, the left button down or up, a key typed (its
// character in x), a pause (x ms), or a check of the windows' pixels.
struct Gesture {
  enum Kind { kMove, kDown, kUp, kType, kWait, kCheck } kind;
  int x = 0;
  int y = 0;
};

Gesture Move(int x, int y) {
  return {Gesture::kMove, x, y};
}
// A left-button drag in eight steps, as the script's drag command makes it.
void Drag(std::vector<Gesture>& out, int x0, int y0, int x1, int y1) {
  out.push_back(Move(x0, y0));
  out.push_back({Gesture::kDown});
  for (int i = 1; i <= 8; ++i) out.push_back(Move(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8));
  out.push_back({Gesture::kUp});
}

bool SameRect(const win32::RECT& a, const win32::RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Lines : public scenario::LineSink {
 public:
  void Emit(std::string line) override { lines.push_back(std::move(line)); }
  std::vector<std::string> lines;
};

// One shown top-level window at a step: its class, place and pixels, and the part of it no
// other window covers (window coordinates).
struct WindowShot {
  std::string class_name;
  win32::RECT rect{};
  std::unique_ptr<gfx::Bitmap> pixels;
  gfx::Region visible;
};
using Step = std::vector<WindowShot>;

// The mail form on a desktop of the test screen's size, headless or presented on X.
class MailRun {
 public:
  explicit MailRun(bool x11) {
    win::DesktopSettings settings;
    settings.width = 1024;
    settings.height = 700;
    settings.taskbar_size = 30;
    if (x11) {
      std::string error;
      presenter_ = desktop::x11::X11Presenter::Open(nullptr, &error);
      if (!presenter_) {
        error_ = error;
        return;
      }
      settings = presenter_->Fit(settings);
      // Both runs start with the pointer in the middle of the screen.
      XTestFakeMotionEvent(presenter_->display(), -1, 512, 350, CurrentTime);
      XSync(presenter_->display(), False);
    }
    desktop_ = std::make_unique<desktop::HeadlessDesktop>(settings);
    if (presenter_) presenter_->Attach(*desktop_);
    engine_ = scenario::DefaultEngineFactory()({*desktop_, lines_, false});
    error_ = engine_->LoadForm(QUORIN_RUN_EXAMPLES "/mail.frm");
  }
  ~MailRun() {
    engine_.reset();
    if (presenter_) presenter_->Detach();
  }

  const std::string& error() const { return error_; }
  bool x11() const { return presenter_ != nullptr; }

  // Shows the form, plays the gestures (by XTEST on X, by the robot headless) and runs until
  // they are done; each kCheck records the shown windows.
  void Play(const std::vector<Gesture>& gestures) {
    desktop::Robot& robot = desktop_->robot();
    robot.Do("show", [this] { engine_->Show("Form1", false); });
    robot.Wait(400);
    for (const Gesture& g : gestures) {
      switch (g.kind) {
        case Gesture::kMove:
          if (x11()) {
            Send(desktop::Robot::kMoveMs, [d = presenter_->display(), g] {
              XTestFakeMotionEvent(d, -1, g.x, g.y, CurrentTime);
            });
          } else {
            robot.MoveTo(g.x, g.y);
          }
          break;
        case Gesture::kDown:
        case Gesture::kUp:
          if (x11()) {
            Send(desktop::Robot::kPressMs,
                 [d = presenter_->display(), down = g.kind == Gesture::kDown] {
                   XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
                 });
          } else if (g.kind == Gesture::kDown) {
            robot.Press();
          } else {
            robot.Release();
          }
          break;
        case Gesture::kType:
          if (x11()) {
            for (bool down : {true, false}) {
              Send(desktop::Robot::kKeyMs, [d = presenter_->display(), g, down] {
                XTestFakeKeyEvent(d, XKeysymToKeycode(d, static_cast<KeySym>(g.x)),
                                  down ? True : False, CurrentTime);
              });
            }
          } else {
            robot.Type(std::string(1, static_cast<char>(g.x)));
          }
          break;
        case Gesture::kWait:
          robot.Wait(static_cast<std::uint64_t>(g.x));
          break;
        case Gesture::kCheck:
          robot.Wait(500);  // the wall clock: hover timers and paints settle
          robot.Do("check", [this] { steps.push_back(Record()); });
          break;
      }
    }
    robot.Wait(300);
    desktop_->Run();
  }

  // The event log without the lines that follow the clock (timer ticks and their paints).
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& line : lines_.lines) {
      if (line.find(".Timer()") != std::string::npos || line.find("Paint()") != std::string::npos ||
          line.find("OnTime(") != std::string::npos) {
        continue;
      }
      events.push_back(line);
    }
    return events;
  }

  std::vector<Step> steps;

 private:
  // An XTEST request, flushed and seen by the server before the script goes on.
  template <typename Request>
  void Send(std::uint64_t delay, Request request) {
    desktop_->robot().Do(
        "xtest",
        [this, request] {
          request();
          XSync(presenter_->display(), False);
        },
        delay);
  }

  Step Record() {
    win::Desktop& desktop = desktop_->desktop();
    win::WindowManager& windows = desktop.windows();
    Step step;
    gfx::Region above;  // screen coordinates covered by windows in front
    for (win32::HWND h : windows.top_level()) {
      win::Window* window = windows.Find(h);
      if (!window || !window->visible() || window->show_state == win::ShowState::kMinimized) {
        continue;
      }
      WindowShot shot;
      shot.class_name = window->window_class.name;
      shot.rect = window->rect;
      gfx::Region shape(window->rect);
      if (window->region) {
        gfx::Region cut = *window->region;
        cut.Offset(window->rect.left, window->rect.top);
        shape.Intersect(cut);
      }
      shot.visible = shape;
      shot.visible.Subtract(above);
      shot.visible.Offset(-window->rect.left, -window->rect.top);
      above.Union(shape);
      if (x11()) {
        shot.pixels = presenter_->ReadWindow(h);
      } else {
        win::PaintPendingWindows();
        shot.pixels = std::make_unique<gfx::Bitmap>(window->width(), window->height(), 0);
        desktop::RenderWindow(desktop, *window,
                              gfx::Region(0, 0, window->width(), window->height()), *shot.pixels);
      }
      step.push_back(std::move(shot));
    }
    return step;
  }

  std::unique_ptr<desktop::x11::X11Presenter> presenter_;
  std::unique_ptr<desktop::HeadlessDesktop> desktop_;
  Lines lines_;
  std::unique_ptr<scenario::Engine> engine_;
  std::string error_;
};

// Where two shots of a window differ within its visible part, as "x,y a b", or "".
std::string FirstDifference(const WindowShot& server, const WindowShot& rendered) {
  for (const win32::RECT& r : server.visible.rects()) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        gfx::Argb a = server.pixels->pixel(x, y) & 0xFFFFFFu;
        gfx::Argb b = rendered.pixels->pixel(x, y) & 0xFFFFFFu;
        if (a != b) {
          char text[64];
          std::snprintf(text, sizeof text, "%d,%d #%06X #%06X", x, y, a, b);
          return text;
        }
      }
    }
  }
  return "";
}

std::vector<Gesture> Tour() {
  std::vector<Gesture> g;
  g.push_back({Gesture::kCheck});  // shown
  g.push_back(Move(474, 90));      // over the maximise button
  g.push_back({Gesture::kCheck});
  g.push_back({Gesture::kDown});  // maximises
  g.push_back({Gesture::kUp});
  g.push_back({Gesture::kCheck});
  g.push_back(Move(958, 10));  // restores
  g.push_back({Gesture::kDown});
  g.push_back({Gesture::kUp});
  g.push_back({Gesture::kCheck});
  Drag(g, 250, 95, 400, 215);  // the title bar moves the form
  g.push_back({Gesture::kCheck});
  Drag(g, 684, 501, 744, 561);  // the corner resizes it
  g.push_back({Gesture::kCheck});
  g.push_back(Move(281, 242));  // its File menu
  g.push_back({Gesture::kDown});
  g.push_back({Gesture::kUp});
  g.push_back({Gesture::kCheck});
  return g;
}

TEST(X11PresenterTest, ServerPixelsAreTheCompositorsWindowsAtEachStep) {
  MailRun headless(false);
  ASSERT_EQ(headless.error(), "");
  headless.Play(Tour());
  MailRun x11(true);
  ASSERT_EQ(x11.error(), "");
  x11.Play(Tour());
  ASSERT_EQ(headless.steps.size(), 7u);
  ASSERT_EQ(x11.steps.size(), headless.steps.size());
  for (std::size_t s = 0; s < x11.steps.size(); ++s) {
    const Step& shown = x11.steps[s];
    const Step& rendered = headless.steps[s];
    ASSERT_EQ(shown.size(), rendered.size()) << "step " << s;
    for (std::size_t w = 0; w < shown.size(); ++w) {
      SCOPED_TRACE("step " + std::to_string(s) + ", window " + shown[w].class_name);
      ASSERT_EQ(shown[w].class_name, rendered[w].class_name);
      ASSERT_TRUE(SameRect(shown[w].rect, rendered[w].rect));
      ASSERT_TRUE(shown[w].pixels);
      EXPECT_FALSE(shown[w].visible.empty());
      EXPECT_EQ(FirstDifference(shown[w], rendered[w]), "");
    }
  }
}

TEST(X11PresenterTest, XTestInputGivesTheScriptedEventLog) {
  std::vector<Gesture> g;
  for (char c : std::string("ok 2")) g.push_back({Gesture::kType, c});  // to the active form
  Drag(g, 250, 95, 400, 215);                                           // the title bar
  Drag(g, 684, 501, 744, 561);                                          // the bottom-right border
  g.push_back(Move(718, 210));                                          // the close button
  g.push_back({Gesture::kDown});
  g.push_back({Gesture::kUp});
  g.push_back({Gesture::kWait, 300});
  MailRun headless(false);
  ASSERT_EQ(headless.error(), "");
  headless.Play(g);
  MailRun x11(true);
  ASSERT_EQ(x11.error(), "");
  x11.Play(g);
  std::vector<std::string> expected = headless.Events();
  for (const char* line :
       {"event Form1.KeyPress(50)", "event Form1.QuorinSkin1.Resize(450, 5010, 7380)",
        "event Form1.QuorinSkin1.CloseForm()", "event Form1.Unload(0)"}) {
    EXPECT_NE(std::find(expected.begin(), expected.end(), line), expected.end()) << line;
  }
  std::vector<std::string> got = x11.Events();
  std::size_t same = 0;
  while (same < got.size() && same < expected.size() && got[same] == expected[same]) ++same;
  EXPECT_EQ(same, expected.size()) << "first difference at line " << same << ": x11 \""
                                   << (same < got.size() ? got[same] : "(end)") << "\", scripted \""
                                   << (same < expected.size() ? expected[same] : "(end)") << "\"";
  EXPECT_EQ(got.size(), expected.size());
}

}  // namespace
