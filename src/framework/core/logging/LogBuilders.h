/*
 * Defines the parts from which a line's prefix is assembled. A strategy passes one string and one
 * LogInfo through its list of builders in turn, and each adds to the end of the string.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/logging/CustomLogType.h"

namespace CV::Framework::Core::Logger {

struct LogInfo {
  LogType CommonType{};
  // Stays empty for exception lines, and the custom type's builder then adds nothing.
  CustomLogType CustomType{};
};

/// Appends one part of a line's prefix.
class ILogBuilder {
 public:
  virtual ~ILogBuilder() = default;
  // The text already holds what earlier builders wrote, so an implementation must only append. It
  // is const because strategies may share a builder and call it from several threads.
  virtual void LogBuild(std::string& text, const LogInfo& info) const = 0;
};

using LogBuilders = std::vector<std::shared_ptr<const ILogBuilder>>;

class DateLogBuilder final : public ILogBuilder {
 public:
  void LogBuild(std::string& text, const LogInfo& info) const override;
};

class TimeLogBuilder final : public ILogBuilder {
 public:
  void LogBuild(std::string& text, const LogInfo& info) const override;
};

class CommonTypeLogBuilder final : public ILogBuilder {
 public:
  void LogBuild(std::string& text, const LogInfo& info) const override;
};

class CustomTypeLogBuilder final : public ILogBuilder {
 public:
  void LogBuild(std::string& text, const LogInfo& info) const override;
};

/// The usual prefix: "2024-5-07 13-45-12.045 Log        Lobby ".
LogBuilders DefaultLogBuilders();

}  // namespace CV::Framework::Core::Logger
