#pragma once

#include <string>
#include <vector>

#include "apps/quorin-run/script_parser.h"

namespace scenario {

// Whether an `on` line's event and argument patterns fit an event as the log prints it:
// names compare without regard to case, as the engine's names do; "*" fits any argument.
bool HandlerFits(const Action& on, const std::string& path, const std::string& event,
                 const std::vector<std::string>& arguments);

}  // namespace scenario
