#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"

namespace Platform {

enum class LogSeverity { Info, Warning, Error, Exception };

/// The console that every log line ends up on, with a hook for those who want a copy. Usable from any thread.
/// Game code logs through CVLog.
namespace EngineLog {

void Write(LogSeverity severity, std::string_view text);
inline void Info(std::string_view text) { Write(LogSeverity::Info, text); }
inline void Warning(std::string_view text) { Write(LogSeverity::Warning, text); }
inline void Error(std::string_view text) { Write(LogSeverity::Error, text); }
void Exception(const std::exception_ptr& exception);

/// The listener is called on the thread that logs, one line at a time.
void Listen(Callback<void(LogSeverity, std::string_view)> listener);
void SetConsoleEnabled(bool enabled);

}  // namespace EngineLog

/// What the exception says of itself.
std::string MessageOf(const std::exception_ptr& exception);

}  // namespace Platform
