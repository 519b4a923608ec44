#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/quorin-run/values.h"
#include "platform/win/desktop.h"
#include "platform/win/input.h"

namespace scenario {

enum class Command {
  kScreen,
  kTaskbar,
  kShow,
  kSet,
  kGet,
  kCall,
  kMove,
  kDown,
  kUp,
  kClick,
  kDoubleClick,
  kDrag,
  kKey,
  kKeyDown,
  kKeyUp,
  kChar,
  kType,
  kAlt,
  kWait,
  kShot,
  kPixel,
  kWindows,
  kTray,
  kInspect,
  kExpect,
  kSave,
  kPropertyPages,
  kPlace,
  kUnload,
  kAdd,
  kOn,
  kSnap,
  kRow,
  kSheet,
};

// One line of a script. Which fields a command uses:
//   names:   show/get/set/call/inspect/propertypages/add the path; save the form and the
//            file; shot and sheet the file; place the form, the class and the name; unload
//            the form; on the event ("Form1.Tabs.TabPressed")
//   numbers: screen W H; taskbar SIZE; move X Y; drag X1 Y1 X2 Y2; key VK; wait MS;
//            pixel X Y; place L T W H; add N [MIN MAX]; snap X Y W H
//   text:    char, type, alt, expect, snap (the label) and row (the title)
//   values:  set (one), call (the arguments)
struct Action;

// What an `on` line does when its event is raised.
struct Handler {
  // The event's arguments as the log prints them, "*" for any; none given: any arguments.
  std::optional<std::vector<std::string>> arguments;
  // `when PATH = VALUE` (or `<>`): runs only when the property prints as VALUE does.
  std::string when_path;
  std::string when_value;  // as the log prints it
  bool when_equal = true;
  std::shared_ptr<const Action> body;  // one engine command
};

struct Action {
  Command command = Command::kWindows;
  int line = 0;
  std::vector<std::string> names;
  std::vector<std::int64_t> numbers;
  std::string text;
  std::vector<Value> values;
  win::MouseButton button = win::MouseButton::kLeft;
  bool modal = false;          // show … modal
  double twips_per_pixel = 0;  // screen
  bool taskbar_shown = true;   // taskbar none
  win::TaskbarEdge edge = win::TaskbarEdge::kBottom;
  std::string file;                  // the script file the line is in (include)
  std::shared_ptr<Handler> handler;  // on
};

struct Script {
  std::string file;  // the name errors carry
  std::vector<Action> actions;
  // The desktop the script asks for with screen and taskbar.
  win::DesktopSettings settings;
};

struct ScriptParse {
  Script script;
  std::vector<std::string> errors;  // "file:line: reason", in line order
  bool ok() const { return errors.empty(); }
};

// Reads the file an `include` line names; nullopt when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

// The text of a file on disk, or nullopt.
std::optional<std::string> ReadTextFile(const std::string& file);

// Reads a whole script; every bad line is reported, nothing runs when there is one. An
// `include FILE` line reads FILE (relative to the including script's folder) through `read`
// in its place.
ScriptParse ParseScript(std::string_view text, const std::string& file,
                        const FileReader& read = ReadTextFile);

// The script word of a command ("dblclick").
const char* CommandName(Command command);
// The action in one canonical line, values with their kinds: for logs and tests.
std::string Describe(const Action& action);

}  // namespace scenario
