/*
 * Drives the form host for a script, naming every object by a dotted path. Resolve walks each path
 * from a loaded or otherwise open form through its controls, nested containers, named children and
 * object-valued properties. Each command then sets, gets, calls, inspects, saves or unloads what
 * it reaches. While it is alive, the engine is the host's event observer and error sink and also
 * watches message boxes, turning each event, property change, error report and box into one line
 * for the sink. Loaded forms and the sources of pictures are remembered so inspect can name where
 * a picture came from. Lines produced during a form load are held and emitted only if the load
 * succeeds.
 */
#include "apps/quorin-run/engine_host.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/artwork.h"
#include "library/library.h"
#include "platform/host/control/user_control.h"
#include "platform/host/event.h"
#include "platform/host/form/form.h"
#include "platform/host/form_io/form_io.h"
#include "platform/host/services/errors.h"
#include "platform/host/services/msgbox.h"
#include "platform/host/services/property_page.h"
#include "platform/host/services/release_later.h"
#include "platform/host/types/engine_classes.h"
#include "platform/host/types/late_binding.h"
#include "platform/vb/error.h"
#include "platform/vb/std_picture.h"

namespace scenario {

namespace {

using host::SameName;

// Splits at every dot and keeps empty pieces: "Form1..X" gives three parts with an empty middle,
// and "" gives one empty part.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = path.find('.', start);
    parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Every lookup failure in this file is raised as a vb::Error numbered kNotSupported, with the
// given text.
[[noreturn]] void NoSuchObject(const std::string& what) {
  throw vb::Error(vb::kNotSupported, what);
}

// A control or element of a container by display name ("LbMenu(2)"), however deep it sits
// in the container's picture boxes and frames.
host::Object* FindInContainer(const host::Container& container, std::string_view name) {
  // Direct children are tried before any descent, so a shallow match wins over a deeper one with
  // the same name.
  for (const host::ControlPtr& child : container.children()) {
    if (SameName(child->DisplayName(), name)) return child.get();
  }
  for (const host::ControlPtr& child : container.children()) {
    if (auto* inner = dynamic_cast<const host::Container*>(child.get())) {
      if (host::Object* found = FindInContainer(*inner, name)) return found;
    }
  }
  return nullptr;
}

std::string Hex8(std::int32_t value) {
  char buffer[16];
  // Prints the 32 bits as eight upper-case hex digits in VB long-literal form: -1 gives
  // &HFFFFFFFF&.
  std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<unsigned>(value));
  return buffer;
}

// "skin_parts/CbClose_0" -> "skin_parts/CbClose/0": control, slot and index.
std::string SlotLabel(const std::string& slot) {
  // Only a final underscore that comes after the last slash and is followed by one or more digits
  // becomes a slash; "a/B_1x" and "a_b/C" come back unchanged.
  std::size_t underscore = slot.rfind('_');
  std::size_t slash = slot.rfind('/');
  if (underscore == std::string::npos || (slash != std::string::npos && underscore < slash) ||
      underscore + 1 == slot.size()) {
    return slot;
  }
  for (std::size_t i = underscore + 1; i < slot.size(); ++i) {
    if (slot[i] < '0' || slot[i] > '9') return slot;
  }
  return slot.substr(0, underscore) + "/" + slot.substr(underscore + 1);
}

// Joins the button captions in lower case with their '&' markers dropped, so "&Yes" and "&No" give
// "yesno"; a box with no buttons reads "ok".
std::string ButtonsWord(const std::vector<std::string>& buttons) {
  std::string word;
  for (const std::string& b : buttons) {
    for (char c : b) {
      if (c != '&') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return word.empty() ? "ok" : word;
}

class HostEngine : public Engine, public host::EventObserver, public host::ErrorSink {
 public:
  // The class tables are registered before the process-wide hooks are pointed at this object.
  explicit HostEngine(const EngineContext& context)
      : sink_(context.sink), design_mode_(context.design_mode) {
    host::RegisterEngineClasses();
    quorin::RegisterLibraryClasses();
    host::SetEventObserver(this);
    host::SetErrorSink(this);
    host::SetMessageBoxObserver([this](const host::MessageBoxRecord& r) {
      Emit("msgbox " + Quote(r.title) + " " + Quote(r.prompt) + " " +
           (r.icon.empty() ? std::string("none") : r.icon) + " " + ButtonsWord(r.buttons));
    });
  }

  ~HostEngine() override {
    // The script is over: forms go quietly.
    host::SetMessageBoxObserver({});
    // A hook is cleared only if it still points here, so one installed since stays in place.
    if (host::GetEventObserver() == this) host::SetEventObserver(nullptr);
    if (host::GetErrorSink() == this) host::SetErrorSink(nullptr);
    // Forms are unloaded under a local recording sink, so their QueryUnload and Unload errors
    // produce no lines; later loads go first.
    host::RecordingErrorSink quiet;
    host::SetErrorSink(&quiet);
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
      if (it->loaded.form && it->loaded.form->alive()) host::Unload(*it->loaded.form);
    }
    forms_.clear();
    host::SetErrorSink(nullptr);
  }

  // Engine
  std::string LoadForm(const std::string& file) override {
    std::vector<std::string> lines;
    std::string error;
    {
      // Resets held_lines_ on leaving the block even if LoadFormHeld throws, so Emit never writes
      // into the local vector after it is gone.
      struct Hold {
        std::vector<std::string>*& slot;
        ~Hold() { slot = nullptr; }
      } hold{held_lines_};
      held_lines_ = &lines;
      error = LoadFormHeld(file);
    }
    // A refused file discards its held lines; on success they are emitted in the order they were
    // produced.
    if (error.empty()) {
      for (std::string& line : lines) Emit(std::move(line));
    }
    return error;
  }

  std::string LoadFormHeld(const std::string& file) {
    try {
      host::formio::LoadedForm loaded = host::formio::LoadFormFile(file, design_mode_);
      for (const Entry& e : forms_) {
        // A second form with the same name, compared without case, is unloaded at once and
        // reported at the line of its form header, so the earlier form stays.
        if (SameName(e.loaded.form->Name(), loaded.form->Name())) {
          loaded.form->RunUnload(VB::vbFormCode);
          return file + ":" + std::to_string(loaded.file.form.line) + ": a form named " +
                 loaded.form->Name() + " is already loaded";
        }
      }
      RememberPictureFiles(loaded.file);
      forms_.push_back({std::move(loaded)});
      return {};
    } catch (const vb::Error& e) {
      // Uses the error's detail when it has one, otherwise the file name followed by the
      // description.
      return e.Detail().empty() ? file + ": " + e.Description() : e.Detail();
    }
  }

  Reply Show(const std::string& form, bool modal) override {
    VB::Form& f = FormNamed(form);
    f.Show(modal ? 1 : 0);
    return Reply::Ok();
  }

  Reply Set(const std::string& path, const Value& value) override {
    host::EngineCallScope scope;
    auto [object, member] = Member(path);
    auto [name, index] = Indexed(*object, member);
    vb::Variant v = Convert(value);
    // An object value is first assigned by reference; if the property refuses that with
    // kNotSupported, the same variant is retried as a plain assignment, and any other error
    // propagates.
    if (v.IsObject()) {
      try {
        host::SetProperty(*object, name, index, v.ToObject());
      } catch (const vb::Error& e) {
        if (e.Number() != vb::kNotSupported) throw;
        host::LetProperty(*object, name, index, v);
      }
    } else {
      host::LetProperty(*object, name, index, v);
    }
    return Reply::Ok();
  }

  Reply Get(const std::string& path) override {
    auto [object, member] = Member(path);
    auto [name, index] = Indexed(*object, member);
    return Reply::Ok(Format(host::GetProperty(*object, name, index)));
  }

  Reply Call(const std::string& path, const std::vector<Value>& args) override {
    host::EngineCallScope scope;
    auto [object, member] = Member(path);
    std::vector<vb::Variant> values;
    for (const Value& a : args) values.push_back(Convert(a));
    return Reply::Ok(
        Format(host::CallMethod(*object, member, std::span<const vb::Variant>(values))));
  }

  Reply Inspect(const std::string& path) override {
    host::Object& object = Resolve(path);
    // A class whose short name means another one (the library's Frame beside VB.Frame)
    // prints its full name.
    const host::ClassInfo& cls = object.Class();
    // The short name is kept only if the registry maps it back to this very class; otherwise the
    // full name tells the two apart.
    std::string kind = cls.short_name();
    if (host::TypeRegistry::Instance().Find(kind) != &cls) kind = cls.full_name();
    std::string out = "kind=" + kind;
    auto number = [&](const char* key, float value) {
      out += std::string(" ") + key + "=" + FormatVariant(vb::Variant(value));
    };
    // Geometry comes from the typed accessors, and each number is printed as FormatVariant prints
    // a float; menus get only the two flags.
    if (auto* control = dynamic_cast<host::Control*>(&object)) {
      number("left", control->Left());
      number("top", control->Top());
      number("width", control->Width());
      number("height", control->Height());
      out += std::string(" visible=") + (control->Visible() ? "1" : "0");
      out += std::string(" enabled=") + (control->Enabled() ? "1" : "0");
    } else if (auto* form = dynamic_cast<VB::Form*>(&object)) {
      number("left", form->Left());
      number("top", form->Top());
      number("width", form->Width());
      number("height", form->Height());
      out += std::string(" visible=") + (form->Visible() ? "1" : "0");
      out += std::string(" enabled=") + (form->Enabled() ? "1" : "0");
    } else if (auto* menu = dynamic_cast<VB::Menu*>(&object)) {
      out += std::string(" visible=") + (menu->Visible() ? "1" : "0");
      out += std::string(" enabled=") + (menu->Enabled() ? "1" : "0");
    }
    auto has = [&](const char* key) {
      const host::PropertyInfo* p = object.Class().FindProperty(key);
      return p && p->get;
    };
    // A property is read only if the class declares a getter, and a read that raises a vb::Error
    // leaves the field out instead of failing inspect.
    auto read = [&](const char* key) -> std::optional<vb::Variant> {
      if (!has(key)) return std::nullopt;
      try {
        return host::GetProperty(object, key);
      } catch (const vb::Error&) {
        return std::nullopt;
      }
    };
    if (auto v = read("Caption")) out += " caption=" + Quote(v->ToString());
    if (auto v = read("ForeColor")) out += " forecolor=" + Hex8(v->ToLong());
    if (auto v = read("BackColor")) out += " backcolor=" + Hex8(v->ToLong());
    if (auto v = read("Picture")) out += " picture=" + PictureLabel(*v);
    return Reply::Ok(out);
  }

  Reply Save(const std::string& form, const std::string& file) override {
    VB::Form& f = FormNamed(form);
    // A form loaded from a file hands its parsed source to SaveFormFile; a form opened any other
    // way passes null.
    const host::formfile::FormFile* original = nullptr;
    for (const Entry& e : forms_) {
      if (e.loaded.form.get() == &f) original = &e.loaded.file;
    }
    // Missing folders are made, as for shots.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A failure to create the folders is captured in ec and ignored, and the save goes ahead.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Saving compares with fresh instances; their lifecycle is not the script's business.
    host::SetEventObserver(nullptr);
    // Puts this engine back as the observer on any exit, including an exception from SaveFormFile.
    struct Restore {
      HostEngine* engine;
      ~Restore() { host::SetEventObserver(engine); }
    } restore{this};
    host::formio::SaveFormFile(f, file, original);
    return Reply::Ok();
  }

  Reply PropertyPages(const std::string& path) override {
    host::Object& object = Resolve(path);
    // The path is resolved before the design-mode check, so a bad path reports its own error
    // first.
    if (!design_mode_) throw vb::Error(vb::kNotSupported, "property pages open at design time");
    std::vector<std::shared_ptr<host::PropertyPage>> pages;
    // Pages are gathered from the object's class and then from each base class; one listed page
    // that is not registered, or is not a PropertyPage, fails the whole command.
    for (const host::ClassInfo* c = &object.Class(); c; c = c->base()) {
      for (const std::string& name : c->property_pages) {
        const host::ClassInfo* info = host::TypeRegistry::Instance().Find(name);
        auto page = info && info->factory
                        ? std::dynamic_pointer_cast<host::PropertyPage>(info->factory())
                        : nullptr;
        if (!page) throw vb::Error(vb::kNotSupported, "no property page " + name);
        pages.push_back(std::move(page));
      }
    }
    if (pages.empty()) {
      throw vb::Error(vb::kNotSupported, object.Class().full_name() + " has no property pages");
    }
    host::PropertyPageHost dialog({host::KeepAlive(object)}, std::move(pages));
    dialog.Show();
    return Reply::Ok();
  }

  Reply Place(const Placement& p) override {
    VB::Form& form = FormNamed(p.form);
    host::Placement at{static_cast<float>(p.left), static_cast<float>(p.top),
                       static_cast<float>(p.width), static_cast<float>(p.height)};
    host::CreateControl(form, form, p.class_name, p.name, -1, nullptr, at);
    return Reply::Ok();
  }

  std::vector<std::string> FormNames() override {
    std::vector<std::string> names;
    for (const Entry& e : forms_) {
      // Only forms loaded from files and still alive are listed, in load order.
      if (e.loaded.form && e.loaded.form->alive()) names.push_back(e.loaded.form->Name());
    }
    return names;
  }

  Reply Unload(const std::string& form) override {
    host::Unload(FormNamed(form));
    return Reply::Ok();
  }

  void Listen(EventListener listener) override { listener_ = std::move(listener); }

  std::optional<std::string> OwnerPath(win32::HWND hwnd) override {
    // A null handle has no owner; each form's own window is checked first, then its windowed
    // controls, depth-first.
    if (!hwnd) return std::nullopt;
    for (const auto& form : AllForms()) {
      if (form->hWnd() == hwnd) return form->Path();
      if (auto path = OwnerIn(*form, hwnd)) return path;
    }
    return std::nullopt;
  }

  // EventObserver
  void EventRaised(const vb::Object* source, std::string_view event,
                   std::span<const vb::Variant> arguments) override {
    const std::string path = SourcePathOf(source);
    // An object not yet named (an element made in its control's constructor) has no path
    // a script could use; its events are not logged.
    if (path.empty() || path.front() == '.' || path.find("..") != std::string::npos) return;
    std::vector<std::string> printed;
    std::string line = "event " + path + "." + std::string(event) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      printed.push_back(Format(arguments[i]));
      if (i) line += ", ";
      line += printed.back();
    }
    Emit(line + ")");
    // The listener runs after the line is emitted, and not at all during a form load, so handlers
    // never act on a load that may yet be refused.
    if (listener_ && !held_lines_) listener_(path, std::string(event), printed);
  }
  void PropertyChanged(const vb::Object* source, std::string_view property) override {
    Emit("changed " + SourcePathOf(source) + " " + Quote(property));
  }

  // ErrorSink
  void Report(const host::ErrorReport& report) override { Emit(report.Format()); }

 private:
  struct Entry {
    host::formio::LoadedForm loaded;
  };

  // Forms loaded from files come first in load order, then any other live host form not already
  // listed, so lookups by name prefer forms from files.
  std::vector<std::shared_ptr<VB::Form>> AllForms() const {
    std::vector<std::shared_ptr<VB::Form>> all;
    for (const Entry& e : forms_) {
      if (e.loaded.form && e.loaded.form->alive()) all.push_back(e.loaded.form);
    }
    for (const auto& f : host::Forms()) {
      if (std::find(all.begin(), all.end(), f) == all.end()) all.push_back(f);
    }
    return all;
  }

  VB::Form& FormNamed(const std::string& name) {
    for (const auto& f : AllForms()) {
      if (SameName(f->Name(), name)) return *f;
    }
    NoSuchObject("no form " + name);
  }

  // Form1, Form1.Command2, Form1.Skin1.CloseButton, Form1.Skin1.LbMenu(2), Form1.mnuFile.
  host::Object& Resolve(const std::string& path) {
    std::vector<std::string> parts = SplitPath(path);
    // SplitPath always returns at least one part, so parts[0] exists even for "".
    host::Object* current = &FormNamed(parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      host::Object* next = nullptr;
      if (auto* form = dynamic_cast<VB::Form*>(current)) {
        for (const auto& o : form->Controls()) {
          // The loop does not stop at a match, so the last control with that display name wins.
          if (SameName(o->DisplayName(), parts[i])) next = o.get();
        }
      } else if (auto* container = dynamic_cast<host::Container*>(current)) {
        next = FindInContainer(*container, parts[i]);
      }
      // Fallbacks run in order: controls or container contents, then named children, then a
      // property holding an object.
      if (!next) next = current->NamedChild(parts[i]).get();
      if (!next && current->Class().FindProperty(parts[i])) {
        // A property holding an engine object, such as Form1.Controls.
        vb::Variant value = host::GetProperty(*current, parts[i]);
        if (value.IsObject()) {
          if (auto held = std::dynamic_pointer_cast<host::Object>(value.ToObject())) {
            // The object is kept in held_ so the raw pointer returned stays valid; held_ only
            // grows while the engine lives.
            held_.push_back(held);
            next = held.get();
          }
        }
      }
      if (!next) NoSuchObject(path);
      current = next;
    }
    return *current;
  }

  // "TabCaption(2)" of a member taking arguments: its name and the arguments; any other
  // member (an element such as "LbMenu(2)") as it stands.
  static std::pair<std::string, std::vector<vb::Variant>> Indexed(const host::Object& object,
                                                                  const std::string& member) {
    std::size_t paren = member.find('(');
    if (paren == std::string::npos || member.back() != ')' ||
        !host::TakesArguments(object, member.substr(0, paren))) {
      return {member, {}};
    }
    std::vector<vb::Variant> arguments;
    std::string inside = member.substr(paren + 1, member.size() - paren - 2);
    // The <= lets a trailing empty piece be parsed too, so "1," yields the pieces "1" and "";
    // every piece must parse to a literal or the member is reported as unknown.
    for (std::size_t start = 0; start <= inside.size();) {
      std::size_t comma = inside.find(',', start);
      if (comma == std::string::npos) comma = inside.size();
      ValueParse parsed = ParseValue(inside.substr(start, comma - start));
      if (!parsed.value || parsed.value->kind != Value::Kind::kLiteral) {
        NoSuchObject(member);
      }
      arguments.push_back(parsed.value->literal);
      start = comma + 1;
    }
    return {member.substr(0, paren), std::move(arguments)};
  }

  std::pair<host::Object*, std::string> Member(const std::string& path) {
    // Splits at the last dot: "Form1.Skin1.Caption" resolves "Form1.Skin1" and leaves "Caption"; a
    // path without a dot is an error.
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) NoSuchObject(path);
    return {&Resolve(path.substr(0, dot)), path.substr(dot + 1)};
  }

  vb::Variant Convert(const Value& value) {
    switch (value.kind) {
      case Value::Kind::kLiteral:
        return value.literal;
      case Value::Kind::kNothing:
        return vb::Variant(vb::ObjectRef());
      case Value::Kind::kPicture: {
        vb::PictureRef picture = vb::LoadPicture(value.name);
        // A picture loaded by the script remembers its file name so inspect can print it.
        if (picture) picture_files_[picture.get()] = {picture, value.name};
        return vb::Variant(vb::ObjectRef(picture));
      }
      case Value::Kind::kObject:
        // The resolved object is passed as a kept-alive reference.
        return vb::Variant(vb::ObjectRef(host::KeepAlive(Resolve(value.name))));
    }
    return {};
  }

  std::string Format(const vb::Variant& value) const {
    return FormatVariant(value, [](const vb::ObjectRef& object) -> std::string {
      // Engine objects print as their path; any other object prints as "<object>".
      if (auto* o = dynamic_cast<const host::Object*>(object.get())) return o->Path();
      return "<object>";
    });
  }

  static std::string SourcePathOf(const vb::Object* source) {
    // Events raised through an extender are attributed to the control it wraps.
    if (auto* extender = dynamic_cast<const host::Extender*>(source)) {
      return extender->control().Path();
    }
    return host::SourcePath(source);
  }

  std::optional<std::string> OwnerIn(const host::Container& container, win32::HWND hwnd) {
    for (const host::ControlPtr& child : container.children()) {
      if (child->windowed() && child->hWnd() == hwnd) return child->Path();
      if (auto* inner = dynamic_cast<const host::Container*>(child.get())) {
        if (auto path = OwnerIn(*inner, hwnd)) return path;
      }
    }
    return std::nullopt;
  }

  void RememberPictureFiles(const host::formfile::FormFile& file) {
    file.form.Visit([&](const host::formfile::FormNode& node) {
      for (const auto& p : node.properties) {
        const host::formfile::PictureValue* pic = p.value.picture();
        if (!pic || !pic->picture) continue;
        std::string name = pic->load_path;
        // A picture stored in the form's companion file is named by that file's name and its
        // offset as at least four hex digits, e.g. an offset of 0x1A gives "name:001A".
        if (name.empty() && pic->companion_offset) {
          char offset[16];
          std::snprintf(offset, sizeof offset, "%04X", *pic->companion_offset);
          name =
              host::formfile::CompanionPathFor(file.source_name).filename().string() + ":" + offset;
        }
        if (!name.empty()) picture_files_[pic->picture.get()] = {pic->picture, name};
      }
    });
  }

  // The artwork slot a picture comes from, the file it was loaded from, or none.
  std::string PictureLabel(const vb::Variant& value) {
    vb::ObjectRef object = value.IsObject() ? value.ToObject() : nullptr;
    if (!object) return "none";
    if (auto it = picture_files_.find(object.get());
        it != picture_files_.end() && it->second.picture.lock() == object) {
      return Quote(it->second.name);
    }
    // Artwork slots whose picture cannot be fetched are skipped; a picture matching no file and no
    // slot reads "memory".
    for (const std::string& slot : artwork::Slots()) {
      try {
        if (artwork::Picture(slot) == object) return Quote(SlotLabel(slot));
      } catch (const vb::Error&) {
      }
    }
    return "memory";
  }

  struct PictureFile {
    std::weak_ptr<vb::Object> picture;
    std::string name;
  };

  // Lines go to the sink, or are held while a form file loads: a refused file logs nothing.
  void Emit(std::string line) {
    // While a form file loads, lines go into the holder set by LoadForm instead of the sink.
    if (held_lines_) {
      held_lines_->push_back(std::move(line));
    } else {
      sink_.Emit(std::move(line));
    }
  }

  LineSink& sink_;
  EventListener listener_;
  std::vector<std::string>* held_lines_ = nullptr;
  bool design_mode_;
  std::vector<Entry> forms_;
  // Keyed by raw pointer; entries are never removed, so lookups confirm them through the weak_ptr.
  std::map<const vb::Object*, PictureFile> picture_files_;
  // Objects reached through properties stay alive while the engine runs.
  std::vector<std::shared_ptr<host::Object>> held_;
};

}  // namespace

std::unique_ptr<Engine> MakeHostEngine(const EngineContext& context) {
  return std::make_unique<HostEngine>(context);
}

}  // namespace scenario
