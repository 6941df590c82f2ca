#pragma once

#include <exception>
#include <string>

namespace CV::Framework::Crashlytics {

/// Adds to the crash reports. Lines and exceptions are dropped until the reporter is ready; keys are held back.
class ICrashlyticsManager {
 public:
  virtual ~ICrashlyticsManager() = default;

  virtual void Log(const std::string& message) = 0;
  /// Reports a failure that the game has survived.
  virtual void LogException(const std::exception& exception) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace CV::Framework::Crashlytics
