/*
 * Writes log lines to stderr and passes them on to listeners. One mutex guards both the console
 * switch and the listeners, so lines from several threads come out one at a time.
 */
#include "platform/core/EngineLog.h"

#include <cstdio>
#include <mutex>

#include "platform/core/Event.h"

namespace Platform {
namespace {

struct Console {
  // Recursive, since a listener may log.
  std::recursive_mutex Mutex;
  Event<LogSeverity, std::string_view> Written;
  bool Enabled = true;
};

Console& TheConsole() {
  // Never deleted, so logging still works while static objects are destroyed.
  static auto* const console = new Console;
  return *console;
}

}  // namespace

void EngineLog::Write(LogSeverity severity, std::string_view text) {
  Console& console = TheConsole();
  const std::scoped_lock lock(console.Mutex);
  // A string_view need not end in a zero, so its length is passed. Disabling the console skips
  // only this output, not the listeners.
  if (console.Enabled) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  console.Written.Raise(severity, text);
}

void EngineLog::Exception(const std::exception_ptr& exception) { Write(LogSeverity::Exception, MessageOf(exception)); }

void EngineLog::Listen(Callback<void(LogSeverity, std::string_view)> listener) {
  Console& console = TheConsole();
  const std::scoped_lock lock(console.Mutex);
  console.Written.Subscribe(listener.Owner(), listener);
}

void EngineLog::SetConsoleEnabled(bool enabled) {
  Console& console = TheConsole();
  const std::scoped_lock lock(console.Mutex);
  console.Enabled = enabled;
}

std::string MessageOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    // Reached when the thrown value is not a std::exception, such as an int.
    return "Unknown exception";
  }
}

}  // namespace Platform
