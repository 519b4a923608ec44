#pragma once

#include <memory>

namespace host {

// While engine code is on the stack (a window message, an event and its handlers), objects
// it lets go of are kept until the outermost of them returns: an event procedure may unload
// the form whose control raised the event, and that control's code still runs afterwards.
class EngineCallScope {
 public:
  EngineCallScope();
  ~EngineCallScope();
  EngineCallScope(const EngineCallScope&) = delete;
  EngineCallScope& operator=(const EngineCallScope&) = delete;
};

// Drops `object` now when no engine code runs, else when the outermost scope ends.
void ReleaseLater(std::shared_ptr<const void> object);

}  // namespace host
