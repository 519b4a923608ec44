/*
 * Runs engine callbacks inside an engine call scope and turns a thrown vb::Error into an
 * ErrorReport. The report goes to the installed sink or, when none is set, to the current
 * desktop's log.
 */
#include "platform/host/services/errors.h"

#include "platform/host/services/release_later.h"
#include "platform/vb/error.h"
#include "platform/win/desktop.h"

namespace host {

namespace {
ErrorSink* g_sink = nullptr;
}

std::string ErrorReport::Format() const {
  return "error " + source + " " + procedure + " " + std::to_string(number) + " \"" + description +
         "\"";
}

ErrorSink* GetErrorSink() {
  return g_sink;
}
void SetErrorSink(ErrorSink* sink) {
  g_sink = sink;
}

bool Dispatch(const Object* owner, std::string_view procedure,
              const std::function<void()>& handler) {
  EngineCallScope scope;
  try {
    handler();
    return true;
  } catch (const vb::Error& error) {
    ErrorReport report;
    if (owner) {
      report.class_name = owner->Class().full_name();
      report.source = owner->Path();
    }
    report.procedure = std::string(procedure);
    report.number = error.Number();
    // An error with an empty description falls back to its detail text, so the report still
    // carries a message.
    report.description = error.Description().empty() ? error.Detail() : error.Description();
    if (g_sink) {
      g_sink->Report(report);
    } else {
      win::Desktop::Current().Log(report.Format());
    }
    // Only vb::Error is caught here; any other exception propagates. False tells the caller the
    // handler failed.
    return false;
  }
}

}  // namespace host
