#include "platform/host/services/release_later.h"

#include <utility>
#include <vector>

namespace host {

namespace {
int g_depth = 0;
std::vector<std::shared_ptr<const void>>& Held() {
  static std::vector<std::shared_ptr<const void>> held;
  return held;
}
}  // namespace

EngineCallScope::EngineCallScope() {
  ++g_depth;
}

EngineCallScope::~EngineCallScope() {
  if (--g_depth > 0) return;
  // Releasing may run destructors that release more; those go at once (depth is 0).
  std::vector<std::shared_ptr<const void>> held = std::move(Held());
  Held().clear();
}

void ReleaseLater(std::shared_ptr<const void> object) {
  if (g_depth > 0 && object) Held().push_back(std::move(object));
}

}  // namespace host
