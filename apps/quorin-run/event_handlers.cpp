/*
 * Decides whether an `on` action's handler fits an event the engine logged. It compares the
 * action's first name with "path.event" and each argument pattern with the printed argument, all
 * without regard to ASCII case.
 */
#include "apps/quorin-run/event_handlers.h"

#include <cctype>

namespace scenario {

namespace {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

bool HandlerFits(const Action& on, const std::string& path, const std::string& event,
                 const std::vector<std::string>& arguments) {
  if (!on.handler || on.names.empty()) return false;
  const std::string& wanted = on.names[0];
  // Checks the name against path + '.' + event without building that string: path "Form1.Command1"
  // and event "Click" need a 20-character name with its dot at index 14.
  if (wanted.size() != path.size() + 1 + event.size() || wanted[path.size()] != '.' ||
      !SameText(std::string_view(wanted).substr(0, path.size()), path) ||
      !SameText(std::string_view(wanted).substr(path.size() + 1), event))
    return false;
  const auto& patterns = on.handler->arguments;
  // A handler with no argument list fits whatever the arguments are; an empty list fits only
  // events that have none.
  if (!patterns) return true;
  if (patterns->size() != arguments.size()) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& p = (*patterns)[i];
    if (p != "*" && !SameText(p, arguments[i])) return false;
  }
  return true;
}

}  // namespace scenario
