/*
 * Turns script text into a Script. ScriptReader splits the text into lines, drops a byte order
 * mark, carriage returns and comments, tokenizes each line and reads included files in their
 * place. Each token list goes to LineParser, which checks the arguments against the command's
 * usage and fills the Action's names, numbers, values and text in token order. Place then keeps
 * screen and taskbar first, folds them into the desktop settings and checks pixel and snap against
 * the screen. Errors are gathered as "file:line: reason" while reading goes on, so a single pass
 * reports every bad line. Describe writes an action back as words.
 */
#include "apps/quorin-run/script_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/win/window_manager.h"

namespace scenario {

namespace {

// The name is the word a script line starts with. The usage text is what a malformed line is told
// it should look like.
struct CommandInfo {
  Command command;
  const char* name;
  const char* usage;
};

// Parse searches this table linearly, and a later entry with the same name would win. Describe and
// CommandName take their words from it as well.
constexpr std::array kCommands = {
    CommandInfo{Command::kScreen, "screen", "screen WIDTH HEIGHT TWIPS_PER_PIXEL"},
    CommandInfo{Command::kTaskbar, "taskbar",
                "taskbar bottom|top|left|right SIZE, or taskbar none"},
    CommandInfo{Command::kShow, "show", "show FORM [modal]"},
    CommandInfo{Command::kSet, "set", "set PATH VALUE"},
    CommandInfo{Command::kGet, "get", "get PATH"},
    CommandInfo{Command::kCall, "call", "call PATH [VALUE...]"},
    CommandInfo{Command::kMove, "move", "move X Y"},
    CommandInfo{Command::kDown, "down", "down left|right|middle"},
    CommandInfo{Command::kUp, "up", "up left|right|middle"},
    CommandInfo{Command::kClick, "click", "click left|right|middle"},
    CommandInfo{Command::kDoubleClick, "dblclick", "dblclick left|right|middle"},
    CommandInfo{Command::kDrag, "drag", "drag left|right|middle X1 Y1 X2 Y2"},
    CommandInfo{Command::kKey, "key", "key VK"},
    CommandInfo{Command::kKeyDown, "keydown", "keydown VK"},
    CommandInfo{Command::kKeyUp, "keyup", "keyup VK"},
    CommandInfo{Command::kChar, "char", "char \"C\""},
    CommandInfo{Command::kType, "type", "type \"TEXT\""},
    CommandInfo{Command::kAlt, "alt", "alt \"LETTER\""},
    CommandInfo{Command::kWait, "wait", "wait MS"},
    CommandInfo{Command::kShot, "shot", "shot FILE"},
    CommandInfo{Command::kPixel, "pixel", "pixel X Y"},
    CommandInfo{Command::kWindows, "windows", "windows"},
    CommandInfo{Command::kTray, "tray", "tray"},
    CommandInfo{Command::kInspect, "inspect", "inspect PATH"},
    CommandInfo{Command::kExpect, "expect", "expect \"TEXT\""},
    CommandInfo{Command::kSave, "save", "save FORM FILE"},
    CommandInfo{Command::kPropertyPages, "propertypages", "propertypages PATH"},
    CommandInfo{Command::kPlace, "place", "place FORM CLASS NAME LEFT TOP WIDTH HEIGHT"},
    CommandInfo{Command::kUnload, "unload", "unload FORM"},
    CommandInfo{Command::kAdd, "add", "add PATH NUMBER [MIN MAX]"},
    CommandInfo{Command::kOn, "on",
                "on OBJECT.EVENT[(ARGUMENTS)] [when PATH =|<> VALUE] COMMAND ..."},
    CommandInfo{Command::kSnap, "snap", "snap X Y WIDTH HEIGHT \"LABEL\""},
    CommandInfo{Command::kRow, "row", "row \"TITLE\""},
    CommandInfo{Command::kSheet, "sheet", "sheet FILE"},
};

// The commands an `on` line can run: those of the engine, which take no time.
constexpr Command kHandlerCommands[] = {Command::kShow,   Command::kSet,    Command::kGet,
                                        Command::kCall,   Command::kUnload, Command::kAdd,
                                        Command::kInspect};

// With this limit, a file that includes itself ends in an error after eight levels instead of
// recursing for ever.
constexpr int kMaxIncludeDepth = 8;

// An unknown command falls back to the first entry, screen.
const CommandInfo& InfoOf(Command command) {
  for (const CommandInfo& info : kCommands) {
    if (info.command == command) return info;
  }
  return kCommands[0];
}

constexpr std::int64_t kMaxCoordinate = 100000;                  // pixels, well past any screen
constexpr std::int64_t kMaxTwips = 10000000;                     // ten million twips, about 7 km
constexpr std::int64_t kMaxWaitMs = 24 * 3600000;                // one virtual day
constexpr int kMaxScreen = win::WindowManager::kMaxSurfaceSize;  // what a surface can hold

// Splits a line into tokens: whitespace separates them except inside quotes, and a token
// that starts with # starts a comment.
std::optional<std::string> Tokenize(std::string_view line, std::vector<std::string>* tokens) {
  // Quotes stay inside the token, and a quote can start in the middle of one, so a="b c" is a
  // single token. A # starts a comment only at the start of a token. For example, `type "a b" #
  // note` gives type and "a b" with its quotes.
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == '#') break;
    std::string token;
    bool quoted = false;
    while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
      if (line[i] == '"') quoted = !quoted;  // "" inside a string toggles twice
      token += line[i++];
    }
    // The partial token is put into the error so the unclosed string can be found.
    if (quoted) return "unterminated string " + token;
    tokens->push_back(std::move(token));
  }
  return std::nullopt;
}

class LineParser {
 public:
  // Only references are kept: the tokens must outlive the parser, and results go straight into the
  // caller's action.
  LineParser(const std::vector<std::string>& tokens, Action* action)
      : tokens_(tokens), action_(*action) {}

  // Fills the action from the tokens; the reason when the line is wrong.
  std::optional<std::string> Parse() {
    // The callers never pass an empty token list. The reader skips blank lines, and On hands on at
    // least one body token.
    const std::string& word = tokens_[0];
    const CommandInfo* info = nullptr;
    for (const CommandInfo& candidate : kCommands) {
      if (word == candidate.name) info = &candidate;
    }
    if (!info) return "unknown command \"" + word + "\"";
    info_ = info;
    action_.command = info->command;
    switch (info->command) {
      case Command::kScreen: {
        if (!Count(3)) return Usage();
        std::optional<std::string> e;
        if ((e = Number(1, 1, kMaxScreen, "width")) || (e = Number(2, 1, kMaxScreen, "height")))
          return e;
        double tpp = 0;
        const std::string& t = tokens_[3];
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), tpp);
        // The negated test also refuses NaN, and the upper bound refuses infinity, since
        // from_chars reads both.
        if (ec != std::errc() || end != t.data() + t.size() || !(tpp > 0) || tpp > 1440)
          return "bad twips per pixel \"" + t + "\": expected a number above 0 and up to 1440";
        action_.twips_per_pixel = tpp;
        return std::nullopt;
      }
      case Command::kTaskbar: {
        // "none" alone hides the taskbar. Otherwise an edge and a size from 0 to 1000 are needed,
        // and the size goes into numbers[0].
        if (Count(1) && tokens_[1] == "none") {
          action_.taskbar_shown = false;
          return std::nullopt;
        }
        if (!Count(2)) return Usage();
        static constexpr std::pair<const char*, win::TaskbarEdge> kEdges[] = {
            {"bottom", win::TaskbarEdge::kBottom},
            {"top", win::TaskbarEdge::kTop},
            {"left", win::TaskbarEdge::kLeft},
            {"right", win::TaskbarEdge::kRight}};
        bool found = false;
        for (const auto& [name, edge] : kEdges) {
          if (tokens_[1] == name) {
            action_.edge = edge;
            found = true;
          }
        }
        if (!found)
          return "bad taskbar edge \"" + tokens_[1] + "\": expected bottom, top, left or right";
        return Number(2, 0, 1000, "taskbar size");
      }
      case Command::kShow:
        if (Count(1) || (Count(2) && tokens_[2] == "modal")) {
          // modal is true only when the second token is the word modal.
          action_.modal = Count(2);
          return Form(1);
        }
        return Usage();
      case Command::kSet: {
        if (!Count(2)) return Usage();
        if (std::optional<std::string> e = Path(1)) return e;
        return Values(2);
      }
      case Command::kCall: {
        // Call allows zero values, unlike set, which needs exactly one.
        if (tokens_.size() < 2) return Usage();
        if (std::optional<std::string> e = Path(1)) return e;
        return Values(2);
      }
      case Command::kGet:
      case Command::kInspect:
      case Command::kPropertyPages:
        if (!Count(1)) return Usage();
        return Path(1);
      case Command::kMove:
      case Command::kPixel: {
        if (!Count(2)) return Usage();
        std::optional<std::string> e;
        if ((e = Number(1, -kMaxCoordinate, kMaxCoordinate, "x"))) return e;
        return Number(2, -kMaxCoordinate, kMaxCoordinate, "y");
      }
      case Command::kDown:
      case Command::kUp:
      case Command::kClick:
      case Command::kDoubleClick:
        if (!Count(1)) return Usage();
        return Button(1);
      case Command::kDrag: {
        if (!Count(5)) return Usage();
        std::optional<std::string> e;
        if ((e = Button(1))) return e;
        static constexpr const char* kNames[] = {"x1", "y1", "x2", "y2"};
        for (std::size_t i = 0; i < 4; ++i) {
          if ((e = Number(2 + i, -kMaxCoordinate, kMaxCoordinate, kNames[i]))) return e;
        }
        return std::nullopt;
      }
      case Command::kKey:
      case Command::kKeyDown:
      case Command::kKeyUp:
        if (!Count(1)) return Usage();
        // Only whole virtual-key numbers from 1 to 254 are accepted.
        return Number(1, 1, 254, "virtual key");
      case Command::kChar:
      case Command::kAlt:
      case Command::kType:
      case Command::kExpect:
        if (!Count(1)) return Usage();
        return Text(1);
      case Command::kWait:
        if (!Count(1)) return Usage();
        return Number(1, 0, kMaxWaitMs, "wait");
      case Command::kShot:
        if (!Count(1)) return Usage();
        return File(1);
      case Command::kWindows:
      case Command::kTray:
        if (!Count(0)) return Usage();
        return std::nullopt;
      case Command::kSave: {
        if (!Count(2)) return Usage();
        if (std::optional<std::string> e = Form(1)) return e;
        return File(2);
      }
      case Command::kPlace: {
        if (!Count(7)) return Usage();
        std::optional<std::string> e;
        if ((e = Form(1))) return e;
        const std::string& class_name = tokens_[2];
        // A class name is a dotted path without an index. The control name is a bare name. Left
        // and top may be negative; width and height may not.
        if (class_name.find('(') != std::string::npos || !IsPath(class_name))
          return "bad class name \"" + class_name + "\": expected a name such as " +
                 "QuorinSkinForVB6.VistaButton";
        action_.names.push_back(class_name);
        if (!IsName(tokens_[3]))
          return "bad control name \"" + tokens_[3] + "\": expected a letter, then letters, " +
                 "digits or _";
        action_.names.push_back(tokens_[3]);
        if ((e = Number(4, -kMaxTwips, kMaxTwips, "left")) ||
            (e = Number(5, -kMaxTwips, kMaxTwips, "top")) ||
            (e = Number(6, 0, kMaxTwips, "width")) || (e = Number(7, 0, kMaxTwips, "height")))
          return e;
        return std::nullopt;
      }
      case Command::kUnload:
        if (!Count(1)) return Usage();
        return Form(1);
      case Command::kAdd: {
        // Add takes N alone or N with both bounds, which become numbers[0], numbers[1] and
        // numbers[2]. A minimum equal to the maximum is allowed.
        if (!Count(2) && !Count(4)) return Usage();
        std::optional<std::string> e;
        if ((e = Path(1)) || (e = Number(2, INT32_MIN, INT32_MAX, "number"))) return e;
        if (Count(4)) {
          if ((e = Number(3, INT32_MIN, INT32_MAX, "minimum")) ||
              (e = Number(4, INT32_MIN, INT32_MAX, "maximum")))
            return e;
          if (action_.numbers[1] > action_.numbers[2])
            return "the minimum " + tokens_[3] + " is above the maximum " + tokens_[4];
        }
        return std::nullopt;
      }
      case Command::kOn:
        return On();
      case Command::kSnap: {
        // Snap's region is only range-checked here. ScriptReader::Place checks that it lies on the
        // screen.
        if (!Count(5)) return Usage();
        std::optional<std::string> e;
        if ((e = Number(1, 0, kMaxScreen, "x")) || (e = Number(2, 0, kMaxScreen, "y")) ||
            (e = Number(3, 1, kMaxScreen, "width")) || (e = Number(4, 1, kMaxScreen, "height")))
          return e;
        return Text(5);
      }
      case Command::kRow:
        if (!Count(1)) return Usage();
        return Text(1);
      case Command::kSheet:
        if (!Count(1)) return Usage();
        return File(1);
    }
    return Usage();
  }

 private:
  // on OBJECT.EVENT[(ARGUMENTS)] [when PATH =|<> VALUE] COMMAND ...
  std::optional<std::string> On() {
    // The line needs at least on, the event and one body token.
    if (tokens_.size() < 3) return Usage();
    auto handler = std::make_shared<Handler>();
    std::string event = tokens_[1];
    std::size_t last_dot = event.rfind('.');
    // Arguments are looked for only after the last dot. In Form1.Grid1.MouseUp(2,*) the list is
    // "2,*" and the event becomes Form1.Grid1.MouseUp. In Form1.LbMenu(2).Click no parenthesis
    // follows the last dot, so the index stays part of the path.
    std::size_t paren = event.find('(', last_dot == std::string::npos ? 0 : last_dot);
    if (paren != std::string::npos && event.back() == ')' && last_dot != std::string::npos &&
        paren > last_dot) {
      std::optional<std::vector<std::string>> patterns =
          Patterns(std::string_view(event).substr(paren + 1, event.size() - paren - 2));
      if (!patterns)
        return "bad event arguments in \"" + event + "\": expected values or * " +
               "separated by commas, as in MouseUp(2,*)";
      handler->arguments = std::move(patterns);
      event.resize(paren);
    }
    if (event.find('.') == std::string::npos || !IsPath(event) || event.back() == ')')
      return "bad event \"" + tokens_[1] + "\": expected an object's path and the event, as " +
             "in Form1.XPTabstrip1.TabPressed";
    action_.names.push_back(event);
    std::size_t body = 2;
    if (tokens_[2] == "when") {
      // Seven tokens are the least possible: on, the event, when, a path, = or <>, a value, and a
      // command.
      if (tokens_.size() < 7) return Usage();
      if (!IsPath(tokens_[3]) || tokens_[3].find('.') == std::string::npos)
        return "bad path \"" + tokens_[3] + "\" after when: expected a property's path";
      if (tokens_[4] != "=" && tokens_[4] != "<>")
        return "expected = or <> after when " + tokens_[3] + ", got \"" + tokens_[4] + "\"";
      ValueParse value = ParseValue(tokens_[5]);
      if (!value.value || value.value->kind != Value::Kind::kLiteral)
        return "bad value \"" + tokens_[5] + "\" after when: expected a number, a string, " +
               "True or False";
      handler->when_path = tokens_[3];
      // The literal is stored as FormatVariant writes it, so OnEvent can compare it as text with
      // what the engine's Get returns.
      handler->when_value = FormatVariant(value.value->literal);
      handler->when_equal = tokens_[4] == "=";
      body = 6;
    }
    std::vector<std::string> rest(tokens_.begin() + static_cast<std::ptrdiff_t>(body),
                                  tokens_.end());
    auto command = std::make_shared<Action>();
    command->line = action_.line;
    command->file = action_.file;
    // The body goes through a nested parser with the same file and line, so its errors point at
    // the on line. A body that parses can still be refused, as `wait 100` is, because it is not an
    // engine command.
    if (std::optional<std::string> e = LineParser(rest, command.get()).Parse()) return e;
    if (std::find(std::begin(kHandlerCommands), std::end(kHandlerCommands), command->command) ==
        std::end(kHandlerCommands))
      return std::string("on runs show, set, get, call, unload, add or inspect, not ") +
             CommandName(command->command);
    handler->body = std::move(command);
    action_.handler = std::move(handler);
    return std::nullopt;
  }

  // "2,*" -> {"2", "*"}: each a literal as the log prints it, or * for any.
  static std::optional<std::vector<std::string>> Patterns(std::string_view inside) {
    // Items are split at commas outside quotes. The loop runs to i == size so that the last item
    // is flushed. Empty parentheses give an empty list rather than no list. For example, "2,*"
    // gives the formatted literal 2 and *.
    std::vector<std::string> out;
    if (inside.empty()) return out;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= inside.size(); ++i) {
      if (i < inside.size() && inside[i] == '"') quoted = !quoted;
      if (i < inside.size() && (quoted || inside[i] != ',')) continue;
      std::string_view item = inside.substr(start, i - start);
      start = i + 1;
      if (item == "*") {
        out.emplace_back("*");
        continue;
      }
      ValueParse value = ParseValue(item);
      if (!value.value || value.value->kind != Value::Kind::kLiteral) return std::nullopt;
      out.push_back(FormatVariant(value.value->literal));
    }
    return out;
  }

  // The count is exact and excludes the command word itself.
  bool Count(std::size_t arguments) const { return tokens_.size() == arguments + 1; }
  std::string Usage() const { return std::string("expected \"") + info_->usage + "\""; }

  // The whole token must be a whole number within the inclusive range, so "12px" is refused. Each
  // accepted number is appended, which makes a number's index depend on the order of the calls.
  std::optional<std::string> Number(std::size_t i, std::int64_t min, std::int64_t max,
                                    const char* what) {
    const std::string& t = tokens_[i];
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc() || end != t.data() + t.size() || n < min || n > max)
      return std::string("bad ") + what + " \"" + t + "\": expected a whole number from " +
             std::to_string(min) + " to " + std::to_string(max);
    action_.numbers.push_back(n);
    return std::nullopt;
  }

  std::optional<std::string> Button(std::size_t i) {
    static constexpr std::pair<const char*, win::MouseButton> kButtons[] = {
        {"left", win::MouseButton::kLeft},
        {"right", win::MouseButton::kRight},
        {"middle", win::MouseButton::kMiddle}};
    for (const auto& [name, button] : kButtons) {
      if (tokens_[i] == name) {
        action_.button = button;
        return std::nullopt;
      }
    }
    return "bad mouse button \"" + tokens_[i] + "\": expected left, right or middle";
  }

  std::optional<std::string> Path(std::size_t i) {
    if (!IsPath(tokens_[i]))
      return "bad path \"" + tokens_[i] + "\": expected names joined by dots, as in " +
             "Form1.QuorinSkin1.LbMenu(2)";
    action_.names.push_back(tokens_[i]);
    return std::nullopt;
  }

  // A form is a bare name, with no dots and no index.
  std::optional<std::string> Form(std::size_t i) {
    if (!IsName(tokens_[i]))
      return "bad form name \"" + tokens_[i] + "\": expected a name such as Form1";
    action_.names.push_back(tokens_[i]);
    return std::nullopt;
  }

  // A file name, bare or in quotes (for names with spaces).
  std::optional<std::string> File(std::size_t i) {
    std::string file = tokens_[i];
    if (file.front() == '"') {
      std::optional<std::string> text = Unquote(file);
      if (!text || text->empty()) return "bad file name " + file;
      file = std::move(*text);
    }
    action_.names.push_back(std::move(file));
    return std::nullopt;
  }

  // The text must be quoted and valid UTF-8. Char needs exactly one code point, so a two-byte "é"
  // passes. Alt needs exactly one byte that is an ASCII letter or digit.
  std::optional<std::string> Text(std::size_t i) {
    std::optional<std::string> text = Unquote(tokens_[i]);
    if (!text) return "expected text in quotes, as in " + std::string(info_->usage);
    std::optional<std::u32string> chars = DecodeUtf8(*text);
    if (!chars) return "the text " + tokens_[i] + " is not valid UTF-8";
    if (action_.command == Command::kChar && chars->size() != 1)
      return "char takes one character, got " + std::to_string(chars->size());
    if (action_.command == Command::kAlt &&
        (text->size() != 1 || !std::isalnum(static_cast<unsigned char>((*text)[0]))))
      return "alt takes one letter or digit, as in alt \"e\"";
    action_.text = std::move(*text);
    return std::nullopt;
  }

  // Every token from first onward must parse as a value. The first one that fails returns its
  // parse error.
  std::optional<std::string> Values(std::size_t first) {
    for (std::size_t i = first; i < tokens_.size(); ++i) {
      ValueParse parsed = ParseValue(tokens_[i]);
      if (!parsed.value) return parsed.error;
      action_.values.push_back(std::move(*parsed.value));
    }
    return std::nullopt;
  }

  const std::vector<std::string>& tokens_;
  Action& action_;
  const CommandInfo* info_ = nullptr;
};

}  // namespace

const char* CommandName(Command command) {
  return InfoOf(command).name;
}

// The whole file is read as bytes. A file that cannot be opened gives nullopt.
std::optional<std::string> ReadTextFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// One script file's lines into the whole script; includes are read in their place.
class ScriptReader {
 public:
  // One reader serves the main file and every include, so the position checks in Place apply
  // across the whole script.
  ScriptReader(ScriptParse& result, const FileReader& read) : result_(result), read_(read) {}

  void Read(std::string_view text, const std::string& file, int depth) {
    // Line numbers count per file.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark
    auto fail = [&](int line, const std::string& reason) {
      result_.errors.push_back(file + ":" + std::to_string(line) + ": " + reason);
    };
    int line_number = 0;
    std::size_t start = 0;
    // Using <= lets the last line, even an empty one after a final newline, go through the loop.
    // For example, "a\nb" gives the lines a and b.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
      start = end == std::string_view::npos ? text.size() + 1 : end + 1;
      ++line_number;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // A line with a NUL byte is refused before tokenizing.
      if (line.find('\0') != std::string_view::npos) {
        fail(line_number, "the line holds a NUL byte; a script is text");
        continue;
      }
      std::vector<std::string> tokens;
      if (std::optional<std::string> e = Tokenize(line, &tokens)) {
        fail(line_number, *e);
        continue;
      }
      if (tokens.empty()) continue;
      // include is not a command in the table, so it is handled before LineParser sees the line.
      if (tokens[0] == "include") {
        Include(tokens, file, line_number, depth, fail);
        continue;
      }
      Action action;
      action.line = line_number;
      action.file = file;
      if (std::optional<std::string> e = LineParser(tokens, &action).Parse()) {
        fail(line_number, *e);
        continue;
      }
      // A line that parses can still be refused for where it stands.
      if (std::optional<std::string> e = Place(action)) {
        fail(line_number, *e);
        continue;
      }
      result_.script.actions.push_back(std::move(action));
    }
  }

 private:
  template <typename Fail>
  void Include(const std::vector<std::string>& tokens, const std::string& file, int line, int depth,
               const Fail& fail) {
    std::optional<std::string> name;
    // Include takes exactly one name, bare or quoted.
    if (tokens.size() == 2) name = tokens[1].front() == '"' ? Unquote(tokens[1]) : tokens[1];
    if (!name || name->empty()) {
      fail(line, "expected \"include FILE\"");
      return;
    }
    if (depth >= kMaxIncludeDepth) {
      fail(line, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) +
                     " (does a file include itself?)");
      return;
    }
    std::filesystem::path path(*name);
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A relative name is resolved against the folder of the including file. A script read from
    // standard input resolves it against the current folder.
    if (path.is_relative() && !folder.empty() && file != "<stdin>") path = folder / path;
    std::optional<std::string> text = read_(path.string());
    if (!text) {
      fail(line, "cannot read the included file " + path.string());
      return;
    }
    // The included text is read in place, with its own file name in its errors and one level
    // deeper.
    Read(*text, path.string(), depth + 1);
  }

  // Where an action may stand: the desktop is made once, before any form loads, so its
  // settings come first; a pixel must lie on the screen.
  std::optional<std::string> Place(const Action& action) {
    win::DesktopSettings& settings = result_.script.settings;
    const int line = action.line;
    if (action.command == Command::kScreen || action.command == Command::kTaskbar) {
      bool screen = action.command == Command::kScreen;
      int& seen = screen ? screen_line_ : taskbar_line_;
      const std::string word = screen ? "screen" : "taskbar";
      if (seen) return word + " is given twice (first on line " + std::to_string(seen) + ")";
      if (first_other_line_)
        return word + " must come before every other command (line " +
               std::to_string(first_other_line_) + " comes first)";
      seen = line;
      if (screen) {
        settings.width = static_cast<int>(action.numbers[0]);
        settings.height = static_cast<int>(action.numbers[1]);
        settings.twips_per_pixel = static_cast<float>(action.twips_per_pixel);
      } else {
        settings.taskbar = action.taskbar_shown;
        if (action.taskbar_shown) {
          settings.taskbar_edge = action.edge;
          settings.taskbar_size = static_cast<int>(action.numbers[0]);
        }
      }
      return std::nullopt;
    }
    if (!first_other_line_) first_other_line_ = line;
    const bool on_screen = action.command == Command::kPixel || action.command == Command::kSnap;
    if (on_screen) {
      // A pixel covers one square and a snap covers its whole region. On an 800x600 screen, pixel
      // 800 0 gives right = 801 and is refused, while snap 0 0 800 600 fits. Screen must come
      // first, so the size checked here is final.
      std::int64_t x = action.numbers[0], y = action.numbers[1];
      std::int64_t right = x + (action.command == Command::kSnap ? action.numbers[2] : 1);
      std::int64_t bottom = y + (action.command == Command::kSnap ? action.numbers[3] : 1);
      if (x < 0 || y < 0 || right > settings.width || bottom > settings.height) {
        std::string what = std::string(CommandName(action.command));
        for (std::size_t i = 0; i < (action.command == Command::kSnap ? 4u : 2u); ++i)
          what += " " + std::to_string(action.numbers[i]);
        return what + " is outside the " + std::to_string(settings.width) + "x" +
               std::to_string(settings.height) + " screen";
      }
    }
    return std::nullopt;
  }

  ScriptParse& result_;
  const FileReader& read_;
  int screen_line_ = 0, taskbar_line_ = 0, first_other_line_ = 0;
};

}  // namespace

ScriptParse ParseScript(std::string_view text, const std::string& file, const FileReader& read) {
  ScriptParse result;
  result.script.file = file;
  // Errors from every file read go into result.errors, and each good action is appended in reading
  // order.
  ScriptReader(result, read).Read(text, file, 0);
  return result;
}

std::string Describe(const Action& action) {
  static constexpr const char* kButtons[] = {"left", "right", "middle"};
  // The words follow a fixed order: command, button or edge, names, numbers, twips per pixel,
  // modal, quoted text, values, then the handler. Text is also quoted when empty for type and
  // expect.
  std::string out = CommandName(action.command);
  auto add = [&](const std::string& word) { out += " " + word; };
  switch (action.command) {
    case Command::kDown:
    case Command::kUp:
    case Command::kClick:
    case Command::kDoubleClick:
    case Command::kDrag:
      add(kButtons[static_cast<int>(action.button)]);
      break;
    case Command::kTaskbar: {
      static constexpr const char* kEdges[] = {"bottom", "top", "left", "right"};
      add(action.taskbar_shown ? kEdges[static_cast<int>(action.edge)] : "none");
      break;
    }
    default:
      break;
  }
  for (const std::string& name : action.names) add(name);
  for (std::int64_t n : action.numbers) add(std::to_string(n));
  if (action.command == Command::kScreen) {
    char buffer[32];
    // to_chars with no format writes the shortest form that reads back as the same double.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, action.twips_per_pixel);
    add(std::string(buffer, r.ptr));
  }
  if (action.modal) add("modal");
  if (!action.text.empty() || action.command == Command::kType ||
      action.command == Command::kExpect)
    add(Quote(action.text));
  for (const Value& value : action.values) add(DescribeValue(value));
  if (const Handler* h = action.handler.get()) {
    if (h->arguments) {
      std::string list;
      for (const std::string& a : *h->arguments) list += (list.empty() ? "" : ",") + a;
      // The argument patterns are attached to the event name with no space. For example, `on
      // Form1.Grid1.MouseUp(2,*) show Form2` is written back the same way, with the body described
      // by the recursive call.
      out += "(" + list + ")";
    }
    if (!h->when_path.empty())
      add("when " + h->when_path + (h->when_equal ? " = " : " <> ") + h->when_value);
    add(Describe(*h->body));
  }
  return out;
}

}  // namespace scenario
