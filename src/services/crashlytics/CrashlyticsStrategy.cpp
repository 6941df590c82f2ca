#include "services/crashlytics/CrashlyticsStrategy.h"

#include "platform/core/EngineLog.h"

namespace CV::Framework::Crashlytics::Logger::Strategies {
namespace {

constexpr std::string_view ValueSeparator = ";";

std::string FormatOrList(std::string_view format, fmt::format_args args) {
  try {
    return Core::Logger::FormatMessage(format, args);
  } catch (const fmt::format_error& error) {
    EngineLog::Error(error.what());
    return fmt::format("{}/[{}]", format, Core::Logger::JoinValues(args, ValueSeparator));
  }
}

}  // namespace

void CrashlyticsStrategy::LogFormat(Core::Logger::LogType commonType, CustomLogType, std::string_view format,
                                    fmt::format_args args) {
  if (_sendingStrategy->IsEventSend(commonType)) _manager->Log(FormatOrList(format, args));
}

void CrashlyticsStrategy::LogException(const std::exception& exception, std::string_view, std::string_view) {
  if (_sendingStrategy->IsEventSend(Core::Logger::LogType::Exception)) _manager->LogException(exception);
}

void CrashlyticsStrategy::Log(Core::Logger::LogType commonType, CustomLogType, fmt::format_args values) {
  if (!_sendingStrategy->IsEventSend(commonType) || Core::Logger::IsEmpty(values)) return;
  _manager->Log(Core::Logger::JoinValues(values, ValueSeparator));
}

}  // namespace CV::Framework::Crashlytics::Logger::Strategies
