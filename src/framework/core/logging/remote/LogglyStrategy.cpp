/*
 * Builds a LogEvent from each kind of log call and hands it to the sending strategy. The three
 * public log methods differ only in how they make the message text, and all of them end in
 * SendLog. Device and user values are read once at construction, while the session id follows the
 * analytics object.
 */
#include "framework/core/logging/remote/LogglyStrategy.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/core/EngineLog.h"
#include "platform/device/SystemInfo.h"
#include "platform/text/Dates.h"

namespace CV::Framework::Core::Logger::Strategies::Loggly {
namespace {

// The `typeid` of a reference to a polymorphic class gives the thrown class, not `std::exception`.
// The demangled name is allocated with malloc, hence `std::free`, and is null on failure, when the
// mangled name serves instead.
std::string ClassNameOf(const std::exception& exception) {
  const char* mangled = typeid(exception).name();
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : mangled;
}

}  // namespace

LogglyStrategy::LogglyStrategy(std::shared_ptr<ISendingStrategy> sendingStrategy, const IEngineAnalytics& analytics)
    : _deviceModel(SystemInfo::DeviceModel()),
      _deviceUniqueIdentifier(SystemInfo::DeviceUniqueIdentifier()),
      _operatingSystem(SystemInfo::OperatingSystem()),
      _sendingStrategy(std::move(sendingStrategy)),
      _userId(analytics.UserId()),
      _sessionId(analytics.SessionId()) {
  // The callback keeps a reference to `analytics`, which must therefore outlive the subscription.
  // The id is atomic because log calls may read it on other threads.
  analytics.SessionStateChanged.Subscribe(_listening, [this, &analytics] { _sessionId = analytics.SessionId(); });
}

void LogglyStrategy::LogFormat(LogType commonType, CustomLogType customType, std::string_view format,
                               fmt::format_args args) {
  SendLog(commonType, customType, FormatMessageLeniently(format, args));
}

void LogglyStrategy::LogException(const std::exception& exception, std::string_view context, std::string_view) {
  const std::string about = context.empty() ? "" : fmt::format("Context: {}", context);
  SendLog(LogType::Exception, {}, fmt::format("{} Exception: {}: {}", about, ClassNameOf(exception), exception.what()));
}

void LogglyStrategy::Log(LogType commonType, CustomLogType customType, fmt::format_args values) {
  if (!IsEmpty(values)) SendLog(commonType, customType, JoinValues(values, ";"));
}

void LogglyStrategy::SendLog(LogType commonType, CustomLogType customType, std::string message) {
  if (!_sendingStrategy) return;
  // The time is taken here rather than on sending, so an event that a strategy holds back still
  // tells when it happened.
  LogEvent event{.CommonType = commonType,
                 .CustomType = customType.Name(),
                 .Message = std::move(message),
                 .ExtraData = {{"timestamp", FormatUtc(Time::UtcNow(), "yyyy-MM-ddTHH:mm:ss.fffffffZ")},
                               {"analyticsUserId", _userId},
                               {"analyticsSessionId", std::to_string(_sessionId)},
                               {"deviceModel", _deviceModel},
                               {"deviceUniqueIdentifier", _deviceUniqueIdentifier},
                               {"operatingSystem", _operatingSystem}}};
  // Subclasses can change the event here, before it is moved into the strategy.
  ModifyLogEvent(event);
  _sendingStrategy->EnqueueEvent(std::move(event));
}

std::string FormatMessageLeniently(std::string_view format, fmt::format_args args) {
  try {
    return FormatMessage(format, args);
  } catch (const fmt::format_error&) {
    EngineLog::Exception(std::current_exception());
    // The format is passed as an argument, so its braces are not parsed again: "{} {}" with the
    // single value 5 gives "{} {}/[5]".
    return fmt::format("{}/[{}]", format, JoinValues(args, ";"));
  }
}

}  // namespace CV::Framework::Core::Logger::Strategies::Loggly
