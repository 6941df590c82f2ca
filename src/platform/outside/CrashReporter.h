#pragma once

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "platform/json/Json.h"
#include "platform/reflection/Describe.h"
#include "platform/storage/Paths.h"

namespace Platform {

/// The outside service that collects failures, each with the lines and labels that led up to it. Any thread may call.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  virtual void Log(const std::string& message) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
};

/// Stands in for it: each exception becomes a JSON file in the data folder. A run numbers its reports from 1, and
/// begins to overwrite them after MaxReports.
class LocalCrashReporter final : public ICrashReporter {
 public:
  DESCRIBE_BASES(LocalCrashReporter, ICrashReporter)
  static constexpr std::string_view FolderName = "CrashReports";
  static constexpr int MaxReports = 10;
  static constexpr std::size_t MaxLines = 64;

  void Log(const std::string& message) override;
  void LogException(const std::exception& exception) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void SetUserId(const std::string& userId) override;

 private:
  const Path _folder = Paths::Data() / FolderName;
  std::mutex _mutex;
  std::deque<std::string> _lines;
  Json _keys = Json::Object();
  std::string _userId;
  int _reportCount = 0;
};

}  // namespace Platform
