/*
 * Interfaces through which a game hands its support service the parts that differ: the log file,
 * the subject lines and the parameters of a report. They are passed as shared pointers, so caller
 * and service can both hold them.
 */
#pragma once

#include <memory>
#include <string>

namespace CV::Framework::Core::Logger {
// A declaration is enough here, because a shared_ptr can be named in a signature without the full
// type.
class FileLogStrategy;
}

namespace CV::Framework::Support::Strategies {

class IEmailSubjectStrategy {
 public:
  virtual ~IEmailSubjectStrategy() = default;
  virtual std::string GetEmailSubject() const = 0;
  /// The description of a report that the server asked for.
  virtual std::string GetRequestConsoleSubject() const = 0;
};

class IEmailParamsStrategy {
 public:
  virtual ~IEmailParamsStrategy() = default;
  /// Recorded in a bug report.
  virtual std::string GetLanguage() const = 0;
};

}  // namespace CV::Framework::Support::Strategies

namespace CV::Framework::Support {

using Strategies::IEmailParamsStrategy;
using Strategies::IEmailSubjectStrategy;

class ISupportService {
 public:
  virtual ~ISupportService() = default;
  virtual void RegisterLogFileStrategy(std::shared_ptr<Core::Logger::FileLogStrategy> strategy) = 0;
  virtual void RegisterEmailSubjectStrategy(std::shared_ptr<IEmailSubjectStrategy> strategy) = 0;
  virtual void RegisterParamsSubjectStrategy(std::shared_ptr<IEmailParamsStrategy> strategy) = 0;
};

}  // namespace CV::Framework::Support
