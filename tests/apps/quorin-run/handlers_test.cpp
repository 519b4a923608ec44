// The driver's `on` lines, `add`, `unload` and the contact sheet, on the real form engine.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/quorin-run/runner.h"

namespace scenario {
namespace {

// Client area at 103,122: Command1 at 103,122 (80 x 30 px), the glossy Command2 at 103,182
// (113 x 61 px), Text1 at 263,122.
constexpr const char* kForm =
    "VERSION 5.00\n"
    "Begin VB.Form Form1\n"
    "   BorderStyle     =   1  'Fixed Single\n"
    "   Caption         =   \"Start\"\n"
    "   ClientHeight    =   3000\n"
    "   ClientLeft      =   1500\n"
    "   ClientTop       =   1500\n"
    "   ClientWidth     =   4500\n"
    "   Begin VB.CommandButton Command1\n"
    "      Caption         =   \"Go\"\n"
    "      Height          =   450\n"
    "      Left            =   0\n"
    "      Top             =   0\n"
    "      Width           =   1200\n"
    "   End\n"
    "   Begin QuorinSkinForVB6.VistaButton Command2\n"
    "      Height          =   915\n"
    "      Left            =   0\n"
    "      Top             =   900\n"
    "      Width           =   1695\n"
    "      Caption         =   \"Close\"\n"
    "      Enabled         =   -1  'True\n"
    "   End\n"
    "   Begin VB.TextBox Text1\n"
    "      Height          =   315\n"
    "      Left            =   2400\n"
    "      Text            =   \"0\"\n"
    "      Top             =   0\n"
    "      Width           =   1200\n"
    "   End\n"
    "   Begin VB.Timer Timer1\n"
    "      Enabled         =   0   'False\n"
    "      Interval        =   0\n"
    "   End\n"
    "End\n";

// Each test writes the form into a folder named after the process id, so concurrent runs do not
// share it, and runs scripts on the real engine with that form loaded.
class Handlers : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quorin-run-handlers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    form_ = (dir_ / "form1.frm").string();
    std::ofstream(form_, std::ios::binary) << kForm;
  }
  // Removal errors go into ec instead of being thrown, so a failed cleanup does not fail the test.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // The screen line goes first because desktop settings must precede every other command. It also
  // moves each script line down by one in reported line numbers. Only standard output is kept.
  int Run(const std::string& script) {
    ScriptParse parsed = ParseScript("screen 640 480 15\n" + script, "t.txt");
    EXPECT_TRUE(parsed.ok()) << parsed.errors[0];
    RunOptions options;
    options.form_files = {form_};
    std::ostringstream out, err;
    int status = RunScenario(parsed.script, options, out, err, DefaultEngineFactory());
    out_ = out.str();
    return status;
  }
  bool Has(const std::string& text) const { return out_.find(text) != std::string::npos; }

  std::filesystem::path dir_;
  std::string form_;
  std::string out_;
};

// The click at 143,137 lands inside Command1 (103 to 183 by 122 to 152), so each left click raises
// its Click and runs every fitting handler in order.
TEST_F(Handlers, RunInTheScriptsOrderWhenTheirEventAndConditionFit) {
  EXPECT_EQ(Run("on Form1.Command1.Click set Form1.Caption \"clicked\"\n"
                "on Form1.Command1.Click when Form1.Caption = \"clicked\" get Form1.Caption\n"
                "on Form1.Command1.Click when Form1.Caption <> \"clicked\" get Form1.Text1.Text\n"
                "on Form1.Command1.MouseDown(2,*,*,*) get Form1.Command1.Caption\n"
                "on form1.command1.click add Form1.Timer1.Interval 100 0 250\n"
                "on Form1.Command1.Click when Form1.Nope = 1 show Form1\n"
                "show Form1\n"
                "move 143 137\n"
                "click left\n"
                "wait 600\n"
                "click left\n"
                "wait 600\n"
                "click left\n"
                "get Form1.Timer1.Interval\n"
                "click right\n"),
            kExitOk)
      << out_;
  // The condition sees what the handler before it did; <> skips; names ignore case.
  EXPECT_TRUE(Has("event Form1.Command1.Click()\nget Form1.Caption = \"clicked\"\n")) << out_;
  // The third handler's condition is false once the first handler has set the caption.
  EXPECT_FALSE(Has("get Form1.Text1.Text")) << out_;
  EXPECT_TRUE(Has("get Form1.Timer1.Interval = 0")) << out_;  // 100, 200, then past 250: 0
  // A condition that cannot be read reports the failure instead of running the handler, and the
  // run still exits OK.
  EXPECT_TRUE(Has("on Form1.Command1.Click when Form1.Nope failed 438")) << out_;
  // Arguments: only the right button's MouseDown.
  std::size_t first = out_.find("get Form1.Command1.Caption = \"Go\"");
  ASSERT_NE(first, std::string::npos) << out_;
  // The right click raises MouseDown with button 2 once, so the get runs exactly once; the left
  // clicks' MouseDown events do not match (2,*,*,*).
  EXPECT_EQ(out_.find("get Form1.Command1.Caption", first + 1), std::string::npos);
  // The event line is printed before the output of the handler it triggered.
  EXPECT_LT(out_.find("event Form1.Command1.MouseDown(2"), first);
}

// Worked number: setting "1" raises Change, whose handler adds 1 and raises Change again. Eight
// nested runs take the text from 1 to 9, and the ninth is refused.
TEST_F(Handlers, AddFailsOnTextAndHandlersThatFeedThemselvesStop) {
  EXPECT_EQ(Run("on Form1.Text1.Change add Form1.Text1.Text 1\n"
                "show Form1\n"
                "add Form1.Caption 1\n"
                "set Form1.Text1.Text \"1\"\n"
                "get Form1.Text1.Text\n"),
            kExitOk)
      << out_;
  // Caption holds "Start", which is not a number, so add fails with 13. The handler's add on Text1
  // works because its text is numeric.
  EXPECT_TRUE(Has("add Form1.Caption failed 13 \"Type mismatch\"")) << out_;
  EXPECT_TRUE(Has("on Form1.Text1.Change (line 2) not run: handlers nest deeper than 8")) << out_;
  EXPECT_TRUE(Has("get Form1.Text1.Text = \"9\"")) << out_;
}

// A control's Click that unloads the control's own form: the control's code still runs after
// the handler, on a control that is no longer on any form.
TEST_F(Handlers, AHandlerMayUnloadTheFormOfTheControlThatRaisedTheEvent) {
  // The click at 160,212 falls inside Command2 (103 to 216 by 182 to 243).
  EXPECT_EQ(Run("on Form1.Command2.Click unload Form1\n"
                "show Form1\n"
                "move 160 212\n"
                "click left\n"
                "windows\n"
                "unload Form1\n"),
            kExitOk)
      << out_;
  EXPECT_TRUE(Has("event Form1.Command2.Click()\nevent Form1.QueryUnload(0, 1)\n")) << out_;
  // After the handler's unload no Form1 window is left.
  EXPECT_FALSE(Has("window Form1 ")) << out_;
  // The form is already gone, so the script's own unload fails.
  EXPECT_TRUE(Has("unload Form1 failed 438")) << out_;
}

TEST_F(Handlers, SnapsMakeOneLabelledSheet) {
  const std::string sheet = (dir_ / "sheets" / "gallery.png").string();
  EXPECT_EQ(Run("show Form1\n"
                "row \"Buttons\"\n"
                "snap 103 122 80 30 \"Go\"\n"
                "snap 103 182 113 61 \"a label wider than the picture it names\"\n"
                "row \"Text\"\n"
                "snap 263 122 80 21 \"Text1\"\n"
                "sheet " +
                sheet + "\n"),
            kExitOk)
      << out_;
  std::ifstream in(sheet, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(png.size(), 24u);
  // Reads a big-endian 32-bit value. In a PNG file the header chunk's width sits at byte 16 and
  // its height at byte 20, which the checks below read.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // Two rows, each a title and pictures with a label; the wide label widens its cell.
  EXPECT_GT(be32(16), 80u + 113u + 3 * 12u);
  EXPECT_GT(be32(20), 30u + 61u + 21u);

  // A plain file standing where a folder is needed makes the sheet's write fail. That fails the
  // run with kExitFailed and names the path in the output.
  const std::string blocked = (dir_ / "file").string();
  std::ofstream(blocked) << "x";
  EXPECT_EQ(Run("snap 0 0 10 10 \"a\"\nsheet " + blocked + "/g.png\nwindows\n"), kExitFailed);
  EXPECT_TRUE(Has("sheet " + blocked + "/g.png failed")) << out_;
}

}  // namespace
}  // namespace scenario
