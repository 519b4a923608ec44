/*
 * Checks ParseScript line by line through Describe, which prints an action in a fixed form with
 * typed values. Bad lines come back in errors as "file:line: reason", one per bad line, and the
 * numbering is not shifted by encoding marks, CRLF line ends or comments. Further tests cover the
 * desktop settings that screen and taskbar fill in, which must come first and only once. They also
 * cover include, whose lines are read in place through a FileReader.
 */
#include <gtest/gtest.h>

#include <map>

#include "apps/quorin-run/script_parser.h"

namespace scenario {
namespace {

// Each case is a single script line and what the parser should make of it.
struct LineCase {
  const char* line;
  const char* expected;  // the action described, or the error's reason
};

// Each line must parse to exactly one action, and its description shows what the parser decided.
// Set and call values gain a type: 1 becomes Integer(1), a bare path becomes Object(...),
// LoadPicture becomes Picture. &HFF in event arguments becomes 255, a quoted shot name loses its
// quotes, and a trailing # comment is dropped while a # inside quotes or a word is kept. Values
// after add and when stay as written.
TEST(ScriptParser, EachCommandReadsItsArguments) {
  const LineCase cases[] = {
      {"screen 800 600 12", "screen 800 600 12"},
      {"screen 1024 768 7.5", "screen 1024 768 7.5"},
      {"taskbar left 30", "taskbar left 30"},
      {"taskbar none", "taskbar none"},
      {"show Form1", "show Form1"},
      {"show Form1 modal   # as a dialog", "show Form1 modal"},
      {"set Form1.QuorinSkin1.Skin 1", "set Form1.QuorinSkin1.Skin Integer(1)"},
      {"set Form1.Icon LoadPicture(\"my pics/a.ico\")",
       "set Form1.Icon Picture(\"my pics/a.ico\")"},
      {"set Form1.Frame1.Container Form1.Picture1",
       "set Form1.Frame1.Container Object(Form1.Picture1)"},
      {"get Form1.QuorinSkin1.Caption", "get Form1.QuorinSkin1.Caption"},
      {"call Form1.XPTabstrip1.AddTab 60 \"Mail\"",
       "call Form1.XPTabstrip1.AddTab Integer(60) String(\"Mail\")"},
      {"call Form1.Refresh", "call Form1.Refresh"},
      {"\tmove  -5 2000", "move -5 2000"},
      {"down left", "down left"},
      {"up right", "up right"},
      {"click middle", "click middle"},
      {"dblclick left", "dblclick left"},
      {"drag right 100 10 300 40", "drag right 100 10 300 40"},
      {"key 39", "key 39"},
      {"keydown 16", "keydown 16"},
      {"keyup 16", "keyup 16"},
      {"char \"é\"", "char \"é\""},
      {"type \"a # b\"", "type \"a # b\""},  // no comment inside quotes
      {"type \"\"", "type \"\""},
      {"alt \"e\"", "alt \"e\""},
      {"wait 0", "wait 0"},
      {"wait 100", "wait 100"},
      {"shot out/main.png", "shot out/main.png"},
      {"shot \"my shots/a.png\"", "shot my shots/a.png"},
      {"shot out/#1.png", "shot out/#1.png"},  // # inside a word is no comment
      {"pixel 0 0", "pixel 0 0"},
      {"windows", "windows"},
      {"inspect Form1.QuorinSkin1.LbMenu(2)", "inspect Form1.QuorinSkin1.LbMenu(2)"},
      {"expect \"event Form1.QuorinSkin1.CloseForm()\"",
       "expect \"event Form1.QuorinSkin1.CloseForm()\""},
      {"save Form1 out/form1.frm", "save Form1 out/form1.frm"},
      {"propertypages Form1.XPTabstrip1", "propertypages Form1.XPTabstrip1"},
      {"place Form1 QuorinSkinForVB6.VistaButton VistaButton1 120 480 1695 915",
       "place Form1 QuorinSkinForVB6.VistaButton VistaButton1 120 480 1695 915"},
      {"unload Form2", "unload Form2"},
      {"add Form1.Bar1.Value 5", "add Form1.Bar1.Value 5"},
      {"add Form1.Bar1.Value -3 0 100", "add Form1.Bar1.Value -3 0 100"},
      {"snap 10 20 30 40 \"Vista hover\"", "snap 10 20 30 40 \"Vista hover\""},
      {"row \"Glossy buttons\"", "row \"Glossy buttons\""},
      {"sheet out/gallery.png", "sheet out/gallery.png"},
      {"on Form1.Command1.Click unload Form1", "on Form1.Command1.Click unload Form1"},
      {"on Form1.Tray1.MouseUp(2,*) call Form1.PopupMenu Form1.mnuTray",
       "on Form1.Tray1.MouseUp(2,*) call Form1.PopupMenu Object(Form1.mnuTray)"},
      {"on Form1.Skin1.LbMenu(2).Click() set Form1.Caption \"a b\"",
       "on Form1.Skin1.LbMenu(2).Click() set Form1.Caption String(\"a b\")"},
      {"on Form1.T.Change(\"x,y\",&HFF) get Form1.T.Text",
       "on Form1.T.Change(\"x,y\",255) get Form1.T.Text"},
      {"on Form1.Tabs.TabPressed when Form1.Tabs.SelectedTab = 2 set Form1.Page2.Visible True",
       "on Form1.Tabs.TabPressed when Form1.Tabs.SelectedTab = 2 set Form1.Page2.Visible "
       "Boolean(True)"},
      {"on Form1.Tabs.TabPressed when Form1.Tabs.Caption <> \"x\" add Form1.N.Value 1",
       "on Form1.Tabs.TabPressed when Form1.Tabs.Caption <> \"x\" add Form1.N.Value 1"},
  };
  for (const LineCase& c : cases) {
    ScriptParse parsed = ParseScript(c.line, "t.txt");
    ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.errors[0];
    ASSERT_EQ(parsed.script.actions.size(), 1u) << c.line;
    EXPECT_EQ(Describe(parsed.script.actions[0]), c.expected) << c.line;
  }
}

TEST(ScriptParser, ABadLineIsReportedWithFileLineAndReason) {
  const LineCase cases[] = {
      {"jump 1", "unknown command \"jump\""},
      {"Click left", "unknown command \"Click\""},
      {"move 1", "expected \"move X Y\""},
      {"move a 1", "bad x \"a\": expected a whole number from -100000 to 100000"},
      {"move 1 2.5", "bad y \"2.5\": expected a whole number from -100000 to 100000"},
      {"click both", "bad mouse button \"both\": expected left, right or middle"},
      {"drag left 1 2 3", "expected \"drag left|right|middle X1 Y1 X2 Y2\""},
      {"key 300", "bad virtual key \"300\": expected a whole number from 1 to 254"},
      {"wait -1", "bad wait \"-1\": expected a whole number from 0 to 86400000"},
      {"wait 99999999999999999999",
       "bad wait \"99999999999999999999\": expected a whole number from 0 to 86400000"},
      {"char \"ab\"", "char takes one character, got 2"},
      {"char \"\"", "char takes one character, got 0"},
      {"alt \"%\"", "alt takes one letter or digit, as in alt \"e\""},
      {"type hello", "expected text in quotes, as in type \"TEXT\""},
      {"type \"hello", "unterminated string \"hello"},
      {"type \"\xff\"", "the text \"\xff\" is not valid UTF-8"},
      {"expect \"a\" \"b\"", "expected \"expect \"TEXT\"\""},
      {"set Form1.Caption", "expected \"set PATH VALUE\""},
      {"set Form1..Caption 1",
       "bad path \"Form1..Caption\": expected names joined by dots, as in "
       "Form1.QuorinSkin1.LbMenu(2)"},
      {"get 1abc",
       "bad path \"1abc\": expected names joined by dots, as in "
       "Form1.QuorinSkin1.LbMenu(2)"},
      {"call Form1.Go &HZZ&",
       "bad hexadecimal number &HZZ&: expected &H and one to eight hexadecimal digits, as in "
       "&H8000000F&"},
      {"show Form1 now", "expected \"show FORM [modal]\""},
      {"show Form1.Text1", "bad form name \"Form1.Text1\": expected a name such as Form1"},
      {"taskbar middle 30", "bad taskbar edge \"middle\": expected bottom, top, left or right"},
      {"taskbar top", "expected \"taskbar bottom|top|left|right SIZE, or taskbar none\""},
      {"screen 0 600 15", "bad width \"0\": expected a whole number from 1 to 4096"},
      {"screen 800 600 0", "bad twips per pixel \"0\": expected a number above 0 and up to 1440"},
      {"screen 800 600 x", "bad twips per pixel \"x\": expected a number above 0 and up to 1440"},
      {"pixel 1280 0", "pixel 1280 0 is outside the 1280x1024 screen"},
      {"pixel 0 -1", "pixel 0 -1 is outside the 1280x1024 screen"},
      {"windows all", "expected \"windows\""},
      {"shot", "expected \"shot FILE\""},
      {"shot \"\"", "bad file name \"\""},
      {"place Form1 Quorin..X B 1 2 3 4",
       "bad class name \"Quorin..X\": expected a name such as QuorinSkinForVB6.VistaButton"},
      {"place Form1 A.B 1x 1 2 3 4",
       "bad control name \"1x\": expected a letter, then letters, digits or _"},
      {"place Form1 A.B C 1 2 -3 4",
       "bad width \"-3\": expected a whole number from 0 to 10000000"},
      {"place Form1 A.B C 1 2 3", "expected \"place FORM CLASS NAME LEFT TOP WIDTH HEIGHT\""},
      {"unload Form1.Text1", "bad form name \"Form1.Text1\": expected a name such as Form1"},
      {"add Form1.N.Value 1 10 5", "the minimum 10 is above the maximum 5"},
      {"add Form1.N.Value 1 0", "expected \"add PATH NUMBER [MIN MAX]\""},
      {"add Form1.N.Value x",
       "bad number \"x\": expected a whole number from -2147483648 to "
       "2147483647"},
      {"snap 0 0 0 10 \"a\"", "bad width \"0\": expected a whole number from 1 to 4096"},
      {"snap 1200 0 100 10 \"a\"", "snap 1200 0 100 10 is outside the 1280x1024 screen"},
      {"row Buttons", "expected text in quotes, as in row \"TITLE\""},
      {"on Form1.Click",
       "expected \"on OBJECT.EVENT[(ARGUMENTS)] [when PATH =|<> VALUE] "
       "COMMAND ...\""},
      {"on Click show Form1",
       "bad event \"Click\": expected an object's path and the event, "
       "as in Form1.XPTabstrip1.TabPressed"},
      {"on Form1.Click wait 10", "on runs show, set, get, call, unload, add or inspect, not wait"},
      {"on Form1.Click on Form1.Load show Form1",
       "on runs show, set, get, call, unload, add or inspect, not on"},
      {"on Form1.Click jump", "unknown command \"jump\""},
      {"on Form1.Click set Form1.Caption", "expected \"set PATH VALUE\""},
      {"on Form1.X.MouseUp(2,?) show Form1",
       "bad event arguments in \"Form1.X.MouseUp(2,?)\": expected values or * separated by "
       "commas, as in MouseUp(2,*)"},
      {"on Form1.Click when Form1.N = Form1 show Form1",
       "bad value \"Form1\" after when: expected a number, a string, True or False"},
      {"on Form1.Click when Form1.N == 1 show Form1",
       "expected = or <> after when Form1.N, got \"==\""},
      {"include", "expected \"include FILE\""},
      {"include nowhere/none.txt", "cannot read the included file nowhere/none.txt"},
  };
  for (const LineCase& c : cases) {
    ScriptParse parsed = ParseScript(c.line, "t.txt");
    ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
    EXPECT_EQ(parsed.errors[0], std::string("t.txt:1: ") + c.expected) << c.line;
  }
}

TEST(ScriptParser, EveryBadLineOfAScriptIsReportedAtItsLine) {
  // A byte order mark, CRLF line ends, comments and blank lines do not shift the numbers.
  ScriptParse parsed = ParseScript(
      "\xEF\xBB\xBF# a tour\r\n\r\nclick left\r\nbogus\r\n   # indented comment\nmove 1\n",
      "tour.txt");
  EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                               "tour.txt:4: unknown command \"bogus\"",
                               "tour.txt:6: expected \"move X Y\"",
                           }));
  using namespace std::string_literals;
  // The s suffix builds a std::string from the whole literal, so the NUL inside it is kept; a
  // plain char pointer would end the text at the NUL.
  std::string with_nul = "windows\nwin\0dows\n"s;
  parsed = ParseScript(with_nul, "n.txt");
  EXPECT_EQ(parsed.errors,
            (std::vector<std::string>{"n.txt:2: the line holds a NUL byte; a script is text"}));
}

TEST(ScriptParser, TheDesktopIsDescribedBeforeAnythingElseAndOnlyOnce) {
  ScriptParse parsed = ParseScript("screen 800 600 12\ntaskbar right 50\npixel 799 599\n", "s");
  ASSERT_TRUE(parsed.ok()) << parsed.errors[0];
  const win::DesktopSettings& settings = parsed.script.settings;
  EXPECT_EQ(settings.width, 800);
  EXPECT_EQ(settings.height, 600);
  EXPECT_EQ(settings.twips_per_pixel, 12.0f);
  EXPECT_EQ(settings.taskbar_edge, win::TaskbarEdge::kRight);
  EXPECT_EQ(settings.taskbar_size, 50);
  EXPECT_TRUE(settings.taskbar);

  EXPECT_FALSE(ParseScript("taskbar none\n", "s").script.settings.taskbar);

  const LineCase cases[] = {
      {"move 1 1\nscreen 800 600 15",
       "s:2: screen must come before every other command (line 1 comes first)"},
      {"windows\n# comment\ntaskbar top 20",
       "s:3: taskbar must come before every other command (line 1 comes first)"},
      {"screen 800 600 15\nscreen 640 480 15", "s:2: screen is given twice (first on line 1)"},
      {"screen 100 100 15\npixel 100 5", "s:2: pixel 100 5 is outside the 100x100 screen"},
  };
  for (const LineCase& c : cases) {
    parsed = ParseScript(c.line, "s");
    ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
    EXPECT_EQ(parsed.errors[0], c.expected);
  }
}

// An included file's lines take its place, with their own file and line in errors; names are
// relative to the including file's folder.
TEST(ScriptParser, IncludedFilesAreReadInPlace) {
  // Keys are include names joined to the including file's folder, demo/.
  std::map<std::string, std::string> files = {
      {"demo/code.txt", "on Form1.Go.Click show Form2\nshow Form1\n"},
      {"demo/bad.txt", "windows\nbogus\n"},
      {"demo/self.txt", "include self.txt\n"},
      {"demo/screen.txt", "screen 640 480 15\n"},
  };
  // A name not in the map returns nullopt, as for a file that cannot be read.
  FileReader read = [&](const std::string& name) -> std::optional<std::string> {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  ScriptParse parsed = ParseScript("include code.txt\nwindows\n", "demo/tour.txt", read);
  ASSERT_TRUE(parsed.ok()) << parsed.errors[0];
  ASSERT_EQ(parsed.script.actions.size(), 3u);
  EXPECT_EQ(Describe(parsed.script.actions[0]), "on Form1.Go.Click show Form2");
  EXPECT_EQ(parsed.script.actions[1].file, "demo/code.txt");
  EXPECT_EQ(parsed.script.actions[2].line, 2);

  // Quotes around the name are accepted, and the error carries the included file's own name and
  // line.
  parsed = ParseScript("include \"bad.txt\"\n", "demo/t.txt", read);
  EXPECT_EQ(parsed.errors, (std::vector<std::string>{"demo/bad.txt:2: unknown command \"bogus\""}));
  // self.txt includes itself, so nesting stops at the depth limit with a single error.
  parsed = ParseScript("include self.txt\n", "demo/t.txt", read);
  ASSERT_EQ(parsed.errors.size(), 1u);
  EXPECT_NE(parsed.errors[0].find("includes nest deeper than 8"), std::string::npos);
  // The desktop's settings may come from an included file, before anything else.
  parsed = ParseScript("include screen.txt\npixel 639 479\n", "demo/t.txt", read);
  ASSERT_TRUE(parsed.ok()) << parsed.errors[0];
  EXPECT_EQ(parsed.script.settings.width, 640);
}

}  // namespace
}  // namespace scenario
