// quorin-run's x11 mode without a script: the first form is shown and the program runs until
// a person closes it, here a click on the close button sent through XTEST from another
// connection, as another program would.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "apps/quorin-run/runner.h"

// Last: Xlib's macros (None, True, False) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

TEST(X11Driver, WithoutAScriptTheFirstFormRunsUntilItIsClosed) {
  scenario::RunOptions options;
  options.form_files = {QUORIN_RUN_EXAMPLES "/mail.frm"};
  options.display = "x11";
  scenario::ScriptParse parsed = scenario::ParseScript("", "none");
  ASSERT_TRUE(parsed.ok());
  std::thread person([] {
    ::Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // the form is up
    XTestFakeMotionEvent(d, -1, 518, 90, CurrentTime);             // its close button
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (Bool down : {True, False}) {
      XTestFakeButtonEvent(d, 1, down, CurrentTime);
      XSync(d, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(d);
  });
  std::ostringstream out, err;
  int status =
      scenario::RunScenario(parsed.script, options, out, err, scenario::DefaultEngineFactory());
  person.join();
  EXPECT_EQ(status, scenario::kExitOk) << err.str();
  EXPECT_NE(out.str().find("event Form1.Load()"), std::string::npos);
  // The close button, not the end of the run, unloaded it.
  EXPECT_NE(out.str().find("event Form1.QuorinSkin1.CloseForm()"), std::string::npos) << out.str();
}

}  // namespace
