/*
 * Filters log calls and passes what is left to one mediator for the whole process, which holds the
 * strategies. Texts and values go through Passes and then GetLogger; exceptions skip the filter.
 * Filter settings and mediator share one state behind one mutex, and that lock is free again
 * before the mediator is called. No set-up is needed first, since a default mediator is made on
 * demand.
 */
#include "framework/core/logging/CVLog.h"

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "framework/core/logging/DebugLogStrategy.h"
#include "framework/core/logging/LogMediator.h"
#include "platform/core/EngineLog.h"

namespace CV::Framework::Core::Logger {
namespace {

using CommonType = Logger::LogType;

struct FacadeState {
  std::mutex Mutex;
  std::shared_ptr<Logger::ILogMediator> Mediator;
  std::set<CustomLogType> ExcludeTypeList;
  std::map<CustomLogType, LogLevel> MinLogLevelPerType;
  LogLevel MinLogLevel = CVLog::DefaultMinLogLevel;
};

/// Holds the lock for as long as it exists.
class LockedState {
 public:
  // In a single expression such as LockedState()->MinLogLevel = level, the temporary keeps the
  // lock until the whole expression is done.
  FacadeState* operator->() const { return &TheFacadeState(); }

 private:
  // Never destroyed: other threads may still log while the process ends.
  static FacadeState& TheFacadeState() {
    static auto* const state = new FacadeState;
    return *state;
  }

  // The mutex is not recursive, so a thread must not make a second LockedState while it has one.
  std::scoped_lock<std::mutex> _lock{TheFacadeState().Mutex};
};

// Errors pass whatever the settings. Exclusion stops the other kinds, and the minimum level
// applies to plain logs alone, so a warning of a type that is not excluded passes at any level.
bool Passes(CommonType commonType, CustomLogType logType, LogLevel level) {
  if (commonType == CommonType::Error) return true;
  const LockedState state;
  if (state->ExcludeTypeList.contains(logType)) return false;
  if (commonType != CommonType::Log) return true;
  // A type's own minimum replaces the common one, whether it is stricter or looser.
  const auto own = state->MinLogLevelPerType.find(logType);
  return level >= (own != state->MinLogLevelPerType.end() ? own->second : state->MinLogLevel);
}

void WriteValues(CommonType commonType, CustomLogType logType, LogLevel level, fmt::format_args values) {
  if (Passes(commonType, logType, level)) CVLog::GetLogger()->Log(commonType, logType, values);
}

std::shared_ptr<Logger::ILogMediator> MediatorOf(std::shared_ptr<Logger::ILogStrategy> strategy) {
  return std::make_shared<Logger::LogMediator>(Logger::LogStrategies{std::move(strategy)});
}

/// The previous mediator is handed back, so that its strategies end outside the lock.
std::shared_ptr<Logger::ILogMediator> Install(std::shared_ptr<Logger::ILogMediator> mediator) {
  // The exchange is done under the lock, which ends with this statement; the caller then drops the
  // old mediator.
  return std::exchange(LockedState()->Mediator, std::move(mediator));
}

}  // namespace

void CVLog::Write(CommonType commonType, CustomLogType logType, LogLevel level, fmt::string_view format,
                  fmt::format_args args) {
  if (Passes(commonType, logType, level)) GetLogger()->Log(commonType, logType, {format.data(), format.size()}, args);
}

void CVLog::Log(CustomLogType logType, std::string_view text) { Log(logType, DefaultLogLevel, text); }

void CVLog::Log(CustomLogType logType, LogLevel level, std::string_view text) {
  Write(CommonType::Log, logType, level, text, {});
}

void CVLog::LogWarning(CustomLogType logType, std::string_view text) {
  Write(CommonType::Warning, logType, DefaultLogLevel, text, {});
}

void CVLog::LogError(CustomLogType logType, std::string_view text) {
  Write(CommonType::Error, logType, DefaultLogLevel, text, {});
}

void CVLog::LogAssertion(CustomLogType logType, std::string_view text) {
  Write(CommonType::Assert, logType, DefaultLogLevel, text, {});
}

void CVLog::Log(CustomLogType logType, fmt::format_args values) { Log(logType, DefaultLogLevel, values); }

void CVLog::Log(CustomLogType logType, LogLevel level, fmt::format_args values) {
  WriteValues(CommonType::Log, logType, level, values);
}

void CVLog::LogWarning(CustomLogType logType, fmt::format_args values) {
  WriteValues(CommonType::Warning, logType, DefaultLogLevel, values);
}

void CVLog::LogError(CustomLogType logType, fmt::format_args values) {
  WriteValues(CommonType::Error, logType, DefaultLogLevel, values);
}

// Goes straight to the mediator, so neither exclusion nor a minimum level holds it back.
void CVLog::LogException(const std::exception& exception, std::string_view context) {
  GetLogger()->LogException(exception, context);
}

void CVLog::LogException(const std::exception_ptr& exception, std::string_view context) {
  // Rethrowing a null pointer is undefined, so it is ignored.
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    LogException(error, context);
  } catch (...) {
    // Something thrown that is no std::exception is wrapped in one, to fit the other overload.
    LogException(std::runtime_error(MessageOf(exception)), context);
  }
}

bool CVLog::IsLogIncluded(CustomLogType logType, LogLevel level) { return Passes(CommonType::Log, logType, level); }

void CVLog::SetMinLogLevel(LogLevel level) { LockedState()->MinLogLevel = level; }

void CVLog::SetMinLogLevel(CustomLogType logType, LogLevel level) {
  LockedState()->MinLogLevelPerType[logType] = level;
}

void CVLog::ResetMinLogLevel() {
  // One lock covers both resets, so no other thread sees half of them. Excluded types stay
  // excluded.
  const LockedState state;
  state->MinLogLevel = DefaultMinLogLevel;
  state->MinLogLevelPerType.clear();
}

void CVLog::AddExcludeType(CustomLogType logType) { LockedState()->ExcludeTypeList.insert(logType); }

void CVLog::RemoveExcludeType(CustomLogType logType) { LockedState()->ExcludeTypeList.erase(logType); }

void CVLog::SetExcludeTypes(const std::vector<CustomLogType>& types) {
  LockedState()->ExcludeTypeList = {types.begin(), types.end()};
}

void CVLog::Initialize() { Initialize(MediatorOf(Logger::DebugLogStrategyFactory::GetDebugLogStrategy())); }

void CVLog::Initialize(std::shared_ptr<Logger::ILogMediator> logger) {
  Install(std::move(logger));
  Log(CommonType::Log, "Installed logger CV.Framework.Core");
}

// Later calls still log: the next GetLogger makes a default mediator.
void CVLog::Uninstall() { Install(nullptr); }

std::shared_ptr<Logger::ILogMediator> CVLog::GetLogger() {
  const LockedState state;
  // Made under the lock, so that threads arriving together share one mediator.
  if (!state->Mediator) state->Mediator = MediatorOf(std::make_shared<Logger::DebugLogStrategy>());
  // The caller's shared pointer keeps the mediator alive even if another thread replaces it
  // meanwhile.
  return state->Mediator;
}

void CVLog::AddStrategy(std::shared_ptr<Logger::ILogStrategy> strategy, bool clearBeforeAdd) {
  if (clearBeforeAdd) ClearStrategies();
  GetLogger()->AddStrategy(std::move(strategy));
}

void CVLog::ClearStrategies() { GetLogger()->ClearStrategyList(); }

}  // namespace CV::Framework::Core::Logger
