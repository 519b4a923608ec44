/*
 * Runs a parsed script on a ScenarioDesktop, whose log lines are rewritten into driver lines and
 * passed to Output, which prints each one at once and keeps them for expect. RunScenario refuses
 * place outside design time, builds the desktop (fitted to an X11 presenter when one is asked
 * for), makes the engine and loads the form files. ScriptRun::Schedule then puts every action on
 * the desktop robot's timeline before the loop starts. Each step injects input or runs an engine
 * command through Ask. Events the engine reports come back through Listen into OnEvent, which runs
 * fitting `on` lines at once. After the loop, Finish turns the failures into the exit status, and
 * the engine is released before the desktop it uses goes out of scope.
 */
#include "apps/quorin-run/runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "apps/quorin-run/contact_sheet.h"
#include "apps/quorin-run/event_handlers.h"
#include "apps/quorin-run/window_listing.h"
#include "platform/desktop/headless_desktop.h"
#ifdef QUORIN_HAVE_X11
#include "platform/desktop/x11/x11_presenter.h"
#endif
#include "platform/vb/error.h"
#include "platform/win/shell.h"
#include "platform/win/window_manager.h"

namespace scenario {

// Each line is flushed as it is written, so what was observed is already out even if the run stops
// later. It is kept for Check only when the script has an expect.
void Output::Emit(std::string line) {
  out_ << line << '\n' << std::flush;
  if (remember_) recent_.push_back(std::move(line));
}

// The text is matched as a substring against every line kept since the previous check. For
// example, after "get Form1.Caption = Hi", checking "= Hi" is true. The kept lines are cleared
// whether or not the text was found.
bool Output::Check(std::string_view text) {
  bool found = false;
  for (const std::string& line : recent_) {
    if (line.find(text) != std::string::npos) found = true;
  }
  recent_.clear();
  return found;
}

namespace {

// A drag moves the mouse in this many equal steps between pressing and releasing.
constexpr int kDragSteps = 8;
// Handlers whose commands raise events that run handlers: deeper than this is a loop.
constexpr int kMaxHandlerDepth = 8;

// The headless desktop with its log turned into driver lines as they are written.
class ScenarioDesktop : public desktop::HeadlessDesktop {
 public:
  // Only a reference to the sink is kept, so the sink must outlive the desktop. RunScenario
  // creates its Output first.
  ScenarioDesktop(const win::DesktopSettings& settings, LineSink& sink)
      : HeadlessDesktop(settings), sink_(sink) {}

  // Every log line still reaches the base desktop's own log, and its translation is emitted to the
  // sink as it is written.
  void Log(std::string_view line) override {
    HeadlessDesktop::Log(line);
    sink_.Emit(Translate(line));
  }

 private:
  // Three shapes of line are translated. A ShellExecute line is rebuilt from the newest shell
  // record rather than from the log text, with an empty operation shown as open and the parameters
  // added only when present. A dismissed modal loop keeps only the form name between the fixed
  // prefix and suffix. Any other line is passed on behind "desktop ".
  std::string Translate(std::string_view line) {
    constexpr std::string_view kShell = "ShellExecute ";
    std::vector<win::ShellExecuteRecord>& executed = desktop().shell().executed();
    if (line.starts_with(kShell) && !executed.empty()) {
      const win::ShellExecuteRecord& r = executed.back();
      // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + string.
      std::string out = "shell ";
      out.append(r.operation.empty() ? std::string("open") : r.operation);
      out.append(" ").append(Quote(r.file));
      if (!r.parameters.empty()) out.append(" ").append(Quote(r.parameters));
      return out;
    }
    constexpr std::string_view kModal = "input ran out inside the modal loop \"";
    constexpr std::string_view kDismissed = "\": dismissed";
    // The size test keeps the prefix and suffix from overlapping before the name between them is
    // cut out. For example, `input ran out inside the modal loop "Form2": dismissed` becomes
    // dismissed followed by Form2, quoted with Quote.
    if (line.starts_with(kModal) && line.ends_with(kDismissed) &&
        line.size() >= kModal.size() + kDismissed.size()) {
      std::string_view name =
          line.substr(kModal.size(), line.size() - kModal.size() - kDismissed.size());
      return "dismissed " + Quote(name);
    }
    return "desktop " + std::string(line);
  }

  LineSink& sink_;
};

// The virtual key of a character typed without modifiers, or 0 (as the robot types).
win32::UINT KeyOf(char32_t c) {
  // ASCII letters map to their upper-case code, and digits and space to their own code. For
  // example, 'a' gives 'A'. The c < 0x80 test keeps isalpha in its valid range. Any other
  // character gives 0, and type then sends only the character, with no key events.
  if (c < 0x80 && std::isalpha(static_cast<int>(c)))
    return static_cast<win32::UINT>(std::toupper(static_cast<int>(c)));
  if ((c >= '0' && c <= '9') || c == ' ') return static_cast<win32::UINT>(c);
  if (c == '\n' || c == '\r') return win32::VK_RETURN;
  if (c == '\t') return win32::VK_TAB;
  return 0;
}

// The characters of text the parser has checked.
std::u32string CodePoints(const std::string& text) {
  // Text that does not decode gives an empty string, so type then schedules nothing.
  return DecodeUtf8(text).value_or(std::u32string());
}

// One run of a script: schedules its actions and carries them out as they fall due.
class ScriptRun {
 public:
  // The run keeps references only. Scheduled steps capture references to the script's actions, so
  // the script must stay alive and unchanged until the loop has finished.
  ScriptRun(const Script& script, ScenarioDesktop& desktop, scenario::Engine& engine,
            Output& output)
      : script_(script), desktop_(desktop), engine_(engine), output_(output) {}

  void Schedule() {
    // Every action is scheduled in script order before the loop runs. During the loop only `on`
    // handlers add work.
    for (const Action& action : script_.actions) Schedule(action);
  }

  // An event the engine logged: runs the `on` lines that fit it, in the script's order.
  void OnEvent(const std::string& path, const std::string& event,
               const std::vector<std::string>& arguments) {
    // All actions are scanned, so handlers run in the order their lines appear in the script.
    // Several handlers can fit one event.
    for (const Action& on : script_.actions) {
      if (on.command != Command::kOn || !HandlerFits(on, path, event, arguments)) continue;
      // A handler's body calls the engine, and the engine can raise further events that call back
      // into OnEvent. At the limit, the handler is reported and skipped, but the run is not marked
      // failed.
      if (handler_depth_ >= kMaxHandlerDepth) {
        output_.Emit("on " + on.names[0] + " (line " + std::to_string(on.line) +
                     ") not run: handlers nest deeper than " + std::to_string(kMaxHandlerDepth));
        continue;
      }
      const Handler& h = *on.handler;
      ++handler_depth_;
      // The guard lives for one pass of the loop, so the depth drops again after each handler,
      // also after a continue or an exception from Perform.
      struct Leave {
        int& depth;
        ~Leave() { --depth; }
      } leave{handler_depth_};
      // The condition reads the property's current text and compares it with the literal the
      // parser formatted. With `=`, the handler runs only on a match; with `<>`, only on a
      // mismatch. A Get that fails is printed, and the handler is skipped.
      if (!h.when_path.empty()) {
        Reply now;
        try {
          now = engine_.Get(h.when_path);
        } catch (const vb::Error& e) {
          now = Reply::Failed(e.Number(), e.Description());
        }
        if (!now.ok) {
          output_.Emit("on " + on.names[0] + " when " + h.when_path + " failed " +
                       std::to_string(now.number) + " " + Quote(now.description));
          continue;
        }
        if ((now.text == h.when_value) != h.when_equal) continue;
      }
      // The body runs at once, at the moment of the event, and is not put on the timeline.
      Perform(*h.body);
    }
  }

  // After the loop has returned: the exit status. The loop returns early only when the
  // program quit (PostQuitMessage); what was left of the script then never ran.
  int Finish() {
    // Steps left on the timeline mean the loop ended early. Quitting fails the run only when some
    // expect had not yet run. Earlier failures of expect, save, shot or sheet have already set
    // failed_.
    if (!desktop_.timeline().empty()) {
      output_.Emit("quit after line " + std::to_string(last_line_) +
                   "; the rest of the script did not run");
      if (expects_run_ < expects_total_) failed_ = true;
    }
    return failed_ ? kExitFailed : kExitOk;
  }

 private:
  // A step at the moment of the previous one: only `wait` lets time pass.
  void Step(const Action& action, std::function<void()> run) {
    // Each step is labelled with its command name and script line. last_line_ is set before the
    // step's work, so Finish names the last line that started.
    desktop_.robot().Do(
        std::string(CommandName(action.command)) + " (line " + std::to_string(action.line) + ")",
        [this, line = action.line, run = std::move(run)] {
          last_line_ = line;
          run();
        });
  }

  void Key(const Action& a, win32::UINT vk, bool down) {
    Step(a, [vk, down] { win::InjectKey(vk, down); });
  }
  void Char(const Action& a, char32_t ch) {
    Step(a, [ch] { win::InjectChar(ch); });
  }
  void Button(const Action& a, bool down) {
    // The button is copied when the step is scheduled, not when it runs.
    Step(a, [button = a.button, down] { win::InjectMouseButton(button, down); });
  }
  void Move(const Action& a, int x, int y) {
    Step(a, [x, y] { win::InjectMouseMove(x, y); });
  }

  void Schedule(const Action& a) {
    // The narrowing to int is covered by the parser's ranges, such as ±100000 for coordinates.
    auto n = [&](std::size_t i) { return static_cast<int>(a.numbers[i]); };
    switch (a.command) {
      case Command::kScreen:
      case Command::kTaskbar:
        return;  // the desktop was made with them
      case Command::kOn:
        return;  // runs when its event is raised
      case Command::kMove:
        return Move(a, n(0), n(1));
      case Command::kDown:
      case Command::kUp:
        return Button(a, a.command == Command::kDown);
      // A double-click falls through to click, so it schedules four button steps at one moment:
      // down, up, down, up.
      case Command::kDoubleClick:
        Button(a, true);
        Button(a, false);
        [[fallthrough]];
      case Command::kClick:
        Button(a, true);
        return Button(a, false);
      case Command::kDrag: {
        Move(a, n(0), n(1));
        Button(a, true);
        // Integer division spreads the path evenly. For example, from (0,0) to (80,40) the moves
        // go to (10,5), (20,10) and so on up to (80,40).
        for (int i = 1; i <= kDragSteps; ++i)
          Move(a, n(0) + (n(2) - n(0)) * i / kDragSteps, n(1) + (n(3) - n(1)) * i / kDragSteps);
        return Button(a, false);
      }
      // A key with a character in the table sends down, then the character, then up. For example,
      // VK_RETURN sends down, '\r', up. Any other key sends only down and up.
      case Command::kKey: {
        win32::UINT vk = static_cast<win32::UINT>(a.numbers[0]);
        Key(a, vk, true);
        // Keys that have a character send it between down and up.
        static constexpr std::pair<win32::UINT, char32_t> kChars[] = {{win32::VK_RETURN, U'\r'},
                                                                      {win32::VK_ESCAPE, U'\x1b'},
                                                                      {win32::VK_BACK, U'\b'},
                                                                      {win32::VK_TAB, U'\t'},
                                                                      {win32::VK_SPACE, U' '}};
        for (const auto& [key, ch] : kChars) {
          if (key == vk) Char(a, ch);
        }
        return Key(a, vk, false);
      }
      case Command::kKeyDown:
      case Command::kKeyUp:
        return Key(a, static_cast<win32::UINT>(a.numbers[0]), a.command == Command::kKeyDown);
      case Command::kChar:
        return Char(a, CodePoints(a.text)[0]);
      case Command::kType:
        // For example, type "a!" sends down 'A', char 'a', up 'A', and then the char '!' alone,
        // because KeyOf gives 0 for it.
        for (char32_t ch : CodePoints(a.text)) {
          win32::UINT vk = KeyOf(ch);
          if (vk) Key(a, vk, true);
          Char(a, ch);
          if (vk) Key(a, vk, false);
        }
        return;
      case Command::kAlt: {
        // The parser allows only one ASCII letter or digit here, so KeyOf always finds a key. The
        // sequence is Alt down, key down, char, key up, Alt up.
        win32::UINT vk = KeyOf(static_cast<unsigned char>(a.text[0]));
        Key(a, win32::VK_MENU, true);
        Key(a, vk, true);
        Char(a, static_cast<unsigned char>(a.text[0]));
        Key(a, vk, false);
        return Key(a, win32::VK_MENU, false);
      }
      case Command::kWait:
        // Wait is the only step given a delay: numbers[0] milliseconds after the previous step.
        // Its work only records the line.
        desktop_.robot().Do(
            "wait (line " + std::to_string(a.line) + ")",
            [this, line = a.line] { last_line_ = line; }, static_cast<std::uint64_t>(a.numbers[0]));
        return;
      case Command::kExpect:
        // Expects are counted as they are scheduled, so Finish can tell whether any were left
        // unrun.
        ++expects_total_;
        return Step(a, [this, &a] { Expect(a); });
      default:
        // Every other command runs through Perform when its step falls due.
        return Step(a, [this, &a] { Perform(a); });
    }
  }

  void Expect(const Action& a) {
    ++expects_run_;
    // For example, after "get Form1.Caption = Hi", expect "Hi" passes. A second expect "Hi"
    // straight after it fails, because the first check cleared the kept lines.
    if (output_.Check(a.text)) return;
    failed_ = true;
    output_.Emit("expect " + Quote(a.text) + " failed");
    output_.Check("");  // the failure line does not count for the next expect
  }

  // Runs an engine command and prints its outcome: `echo = text`, or `echo failed n "…"`.
  // Runs the command; last_ok_ tells whether it succeeded.
  void Ask(const std::string& echo, bool print_text, const std::function<Reply()>& call,
           const char* separator = " = ") {
    // Any vb::Error becomes a failed reply carrying its own number. Any other std::exception
    // becomes number 51 with an "Internal error: " prefix. So no exception leaves a step. A
    // success is printed only when print_text is set.
    Reply reply;
    try {
      reply = call();
    } catch (const vb::Error& e) {
      reply = Reply::Failed(e.Number(), e.Description());
    } catch (const std::exception& e) {
      reply = Reply::Failed(51, std::string("Internal error: ") + e.what());
    }
    if (!reply.ok) {
      output_.Emit(echo + " failed " + std::to_string(reply.number) + " " +
                   Quote(reply.description));
    } else if (print_text) {
      output_.Emit(echo + separator + reply.text);
    }
    last_ok_ = reply.ok;
  }

  // Perform serves both scheduled steps and handler bodies. Its names come in the order the parser
  // pushed them.
  void Perform(const Action& a) {
    const std::vector<std::string>& names = a.names;
    switch (a.command) {
      case Command::kShow:
        return Ask("show " + names[0] + (a.modal ? " modal" : ""), false,
                   [&] { return engine_.Show(names[0], a.modal); });
      case Command::kSet:
        return Ask("set " + names[0], false, [&] { return engine_.Set(names[0], a.values[0]); });
      case Command::kGet:
        return Ask("get " + names[0], true, [&] { return engine_.Get(names[0]); });
      case Command::kCall: {
        std::string echo = "call " + names[0];
        for (const Value& v : a.values) echo += " " + v.source;
        return Ask(echo, true, [&] { return engine_.Call(names[0], a.values); });
      }
      case Command::kInspect:
        return Ask(
            "inspect " + names[0], true, [&] { return engine_.Inspect(names[0]); }, " ");
      case Command::kSave:
        Ask("save " + names[0] + " " + names[1], false,
            [&] { return engine_.Save(names[0], names[1]); });
        // A form that could not be saved is lost work: the run fails.
        if (!last_ok_) failed_ = true;
        return;
      case Command::kPropertyPages:
        return Ask("propertypages " + names[0], false,
                   [&] { return engine_.PropertyPages(names[0]); });
      case Command::kPlace: {
        // The parser fills names as form, class and control, and numbers as left, top, width and
        // height.
        Placement p{names[0],
                    names[1],
                    names[2],
                    static_cast<int>(a.numbers[0]),
                    static_cast<int>(a.numbers[1]),
                    static_cast<int>(a.numbers[2]),
                    static_cast<int>(a.numbers[3])};
        return Ask("place " + names[0] + " " + names[1] + " " + names[2], false,
                   [&] { return engine_.Place(p); });
      }
      case Command::kPixel: {
        // The pixel is read straight from the current screen surface, and only its low 24 bits are
        // printed as six hex digits. The buffer holds '#', six digits and the terminator.
        int x = static_cast<int>(a.numbers[0]), y = static_cast<int>(a.numbers[1]);
        char color[8];
        std::snprintf(color, sizeof color, "#%06X",
                      static_cast<unsigned>(desktop_.Screen().pixel(x, y) & 0xFFFFFFu));
        output_.Emit("pixel " + std::to_string(x) + " " + std::to_string(y) + " = " + color);
        return;
      }
      case Command::kShot:
        return Shot(names[0]);
      case Command::kUnload:
        return Ask("unload " + names[0], false, [&] { return engine_.Unload(names[0]); });
      case Command::kAdd:
        // Add runs inside Ask, so a read failure or a type mismatch is printed like any other
        // failed command.
        return Ask("add " + names[0], false, [&] { return Add(a); });
      case Command::kRow:
        return sheet_.Row(a.text);
      case Command::kSnap:
        // The region is copied from the screen as it is now, under the given label, into the
        // contact sheet. Sheet writes all of it later.
        return sheet_.Add(desktop_.Screen(), static_cast<int>(a.numbers[0]),
                          static_cast<int>(a.numbers[1]), static_cast<int>(a.numbers[2]),
                          static_cast<int>(a.numbers[3]), a.text);
      case Command::kSheet:
        return Sheet(names[0]);
      case Command::kWindows:
        // Each window line names its owner through the engine's OwnerPath lookup.
        for (std::string& line : ListWindows(
                 desktop_.desktop(), [&](win32::HWND hwnd) { return engine_.OwnerPath(hwnd); })) {
          output_.Emit(std::move(line));
        }
        return;
      case Command::kTray:
        for (std::string& line : ListTrayIcons(
                 desktop_.desktop(), [&](win32::HWND hwnd) { return engine_.OwnerPath(hwnd); })) {
          output_.Emit(std::move(line));
        }
        return;
      default:
        return;
    }
  }

  // add PATH N [MIN MAX]: the number the property holds plus N; past MAX it starts again at
  // MIN, below MIN at MAX.
  Reply Add(const Action& a) {
    // The current value is read and unquoted when it is a string. It must parse completely as a
    // number, so an empty or partly numeric text is a type mismatch. The number is rounded with
    // llround before N is added.
    Reply now = engine_.Get(a.names[0]);
    if (!now.ok) return now;
    // A string that holds a number counts as that number, as the engine's arithmetic takes it.
    const std::string text = Unquote(now.text).value_or(now.text);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
      return Reply::Failed(vb::kTypeMismatch, vb::ErrorText(vb::kTypeMismatch));
    std::int64_t next = std::llround(value) + a.numbers[0];
    // The wrap is checked in two steps. For example, with min 1 and max 10: 7 + 5 = 12 goes to 1,
    // and 2 - 3 = -1 goes to 10. The parser refuses min above max, so the first step never lands
    // below min.
    if (a.numbers.size() == 3) {
      if (next > a.numbers[2]) next = a.numbers[1];
      if (next < a.numbers[1]) next = a.numbers[2];
    }
    // The new number is written as a script literal would be, so the engine receives the same kind
    // of Value that a set line gives it.
    ValueParse written = ParseValue(std::to_string(next));
    return engine_.Set(a.names[0], *written.value);
  }

  // The folders above the file are made first. ec stays clear when the name has no folder part.
  // Either failure marks the run failed and prints its reason.
  void Sheet(const std::string& file) {
    std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec || !sheet_.Write(file)) {
      failed_ = true;
      output_.Emit("sheet " + file + " failed " +
                   Quote(ec ? "cannot make the folder: " + ec.message() : "cannot write the file"));
    }
  }

  // Like Sheet, but it writes the current screen. A missing folder and an unwritable file are
  // reported apart.
  void Shot(const std::string& file) {
    std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec || !desktop_.SaveScreen(file)) {
      failed_ = true;
      output_.Emit("shot " + file + " failed " +
                   Quote(ec ? "cannot make the folder: " + ec.message() : "cannot write the file"));
    }
  }

  const Script& script_;
  ScenarioDesktop& desktop_;
  scenario::Engine& engine_;
  Output& output_;
  // expects_total_ is counted when expects are scheduled and expects_run_ when they run. Finish
  // compares the two after an early quit.
  int expects_total_ = 0;
  int expects_run_ = 0;
  int last_line_ = 0;  // the line of the last step that ran
  // failed_ stays set once set. last_ok_ is written only by Ask.
  bool failed_ = false;
  bool last_ok_ = true;
  int handler_depth_ = 0;
  ContactSheet sheet_;
};

}  // namespace

int RunScenario(const Script& script, const RunOptions& options, std::ostream& out,
                std::ostream& err, const EngineFactory& factory) {
  // Every place line is reported before anything is built, so without --design the run stops with
  // all of them listed.
  if (!options.design_mode) {
    bool refused = false;
    for (const Action& a : script.actions) {
      if (a.command != Command::kPlace) continue;
      err << script.file << ":" << a.line
          << ": place works at design time only; run with --design\n";
      refused = true;
    }
    if (refused) return kExitBadInput;
  }
  bool has_expect = std::any_of(script.actions.begin(), script.actions.end(),
                                [](const Action& a) { return a.command == Command::kExpect; });
  // Lines are kept only when some expect could check them.
  Output output(out, has_expect);
  // The settings are copied so that the presenter can fit them to the real display.
  win::DesktopSettings settings = script.settings;
#ifdef QUORIN_HAVE_X11
  std::unique_ptr<desktop::x11::X11Presenter> presenter;
  if (options.display == "x11") {
    std::string error;
    presenter = desktop::x11::X11Presenter::Open(nullptr, &error);
    if (!presenter) {
      err << "quorin-run: " << error << '\n';
      return kExitBadInput;
    }
    settings = presenter->Fit(settings);
  }
#else
  if (options.display == "x11") {
    err << "quorin-run: this build has no X11 presenter (install libx11-dev and libxext-dev)\n";
    return kExitBadInput;
  }
#endif
  // Any display name other than "" or "x11" is refused here too, for callers that do not go
  // through main.
  if (!options.display.empty() && options.display != "x11") {
    err << "quorin-run: unknown display " << options.display << " (headless or x11)\n";
    return kExitBadInput;
  }
  ScenarioDesktop desktop(settings, output);
#ifdef QUORIN_HAVE_X11
  if (presenter) presenter->Attach(desktop);
#endif
  EngineContext context{desktop, output, options.design_mode};
  std::unique_ptr<Engine> engine = factory ? factory(context) : MakeUnavailableEngine();
  if (!engine) engine = MakeUnavailableEngine();
  // Forms load in command-line order, and the first form that fails to load ends the run with bad
  // input.
  for (const std::string& file : options.form_files) {
    std::string error = engine->LoadForm(file);
    if (!error.empty()) {
      err << error << '\n';
      return kExitBadInput;
    }
  }
  ScriptRun run(script, desktop, *engine, output);
  // The listener is installed before the loop runs, so events raised by any step reach the
  // handlers. It captures run by reference and is removed again before the engine is released.
  engine->Listen(
      [&run](const std::string& path, const std::string& event,
             const std::vector<std::string>& arguments) { run.OnEvent(path, event, arguments); });
  run.Schedule();
#ifdef QUORIN_HAVE_X11
  if (presenter) {
    // A script that shows nothing: the first form starts the program, as it would on its own.
    bool shows = std::any_of(script.actions.begin(), script.actions.end(),
                             [](const Action& a) { return a.command == Command::kShow; });
    std::vector<std::string> names = engine->FormNames();
    if (!shows && !names.empty()) {
      // This show is scheduled like a script step, at the start of the timeline.
      desktop.robot().Do("show " + names[0],
                         [&engine, name = names[0]] { engine->Show(name, false); });
    }
    // Real windows stay for a person to use until the last form window has closed (or its
    // icon has left the notification area), also after the script has run out.
    presenter->set_live([&desktop, &engine] {
      win::Desktop& d = desktop.desktop();
      if (!d.shell().icons().empty()) return true;
      for (win32::HWND h : d.windows().top_level()) {
        win::Window* window = d.windows().Find(h);
        if (window && window->visible() && engine->OwnerPath(h)) return true;
      }
      return false;
    });
  }
#endif
  // The loop returns when the timeline has run out or the program quits early.
  desktop.Run();
  int status = run.Finish();
  engine->Listen({});
  engine.reset();  // forms go before the desktop they live on
#ifdef QUORIN_HAVE_X11
  if (presenter) presenter->Detach();
#endif
  return status;
}

}  // namespace scenario
