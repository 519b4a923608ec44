#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace host {

// While engine code is on the stack (a window message, an event and its handlers), objects
// it lets go of are kept until the outermost of them returns: an event procedure may unload
// the form whose control raised the event, and that control's code still runs afterwards.
// Header-only, as the events that use it are.
namespace release_detail {
inline int depth = 0;
inline std::vector<std::shared_ptr<const void>>& Held() {
  static std::vector<std::shared_ptr<const void>> held;
  return held;
}
}  // namespace release_detail

class EngineCallScope {
 public:
  EngineCallScope() { ++release_detail::depth; }
  ~EngineCallScope() {
    if (--release_detail::depth > 0) return;
    // Releasing may run destructors that release more; those go at once (depth is 0).
    std::vector<std::shared_ptr<const void>> held = std::move(release_detail::Held());
    release_detail::Held().clear();
  }
  EngineCallScope(const EngineCallScope&) = delete;
  EngineCallScope& operator=(const EngineCallScope&) = delete;
};

// Drops `object` now when no engine code runs, else when the outermost scope ends.
inline void ReleaseLater(std::shared_ptr<const void> object) {
  if (release_detail::depth > 0 && object) release_detail::Held().push_back(std::move(object));
}

}  // namespace host
