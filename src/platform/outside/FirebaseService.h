#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/EngineLog.h"
#include "platform/core/Event.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

enum class DependencyStatus { Available, Unavailable };
DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

/// The start of the outside service behind push messages, remote config and crash reports, and its push messages.
class IFirebaseService {
 public:
  using MessageData = std::map<std::string, std::string>;

  virtual ~IFirebaseService() = default;
  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  /// The least that the service's own lines must weigh to be logged.
  virtual void SetLogLevel(LogSeverity level) = 0;

  virtual Task<std::string> GetToken() = 0;
  virtual Task<> Subscribe(std::string topic) = 0;
  virtual Task<> Unsubscribe(std::string topic) = 0;
  Event<std::string> TokenReceived;
  /// A message need not have data.
  Event<std::optional<MessageData>> MessageReceived;
};

/// Stands in for it, and contacts nobody.
class LocalFirebaseService final : public Object, public IFirebaseService {
 public:
  DESCRIBE_BASES(LocalFirebaseService, IFirebaseService)

  Task<DependencyStatus> CheckAndFixDependencies() override;
  void SetLogLevel(LogSeverity level) override { _logLevel = level; }
  Task<std::string> GetToken() override;
  Task<> Subscribe(std::string topic) override;
  Task<> Unsubscribe(std::string topic) override;

  /// Delivers a message if its topic is subscribed to.
  void Push(const std::string& topic, const std::optional<MessageData>& data);
  DependencyStatus Status = DependencyStatus::Available;

 private:
  std::set<std::string> _topics;
  LogSeverity _logLevel = LogSeverity::Error;
};

}  // namespace Platform
