#pragma once

#include <string>

#include "framework/core/logging/CVLog.h"
#include "platform/core/Callback.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::SplashScreen {

enum class SplashScreenLogType { SplashScreenLoading };
DESCRIBE_ENUM(SplashScreenLogType, SplashScreenLoading)

}  // namespace CV::Framework::SplashScreen

namespace CV::Framework::SplashScreen::Preloading::Domain {

/// One task of the preloading screen.
class ILoadingProgressElement : public Object {
 public:
  /// From 0 to 1.
  virtual float Progress() const = 0;
  virtual std::string ProgressTitle() const = 0;
  /// For the log.
  virtual std::string ToString() const = 0;

  virtual Task<bool> Initialize() = 0;
  virtual Task<bool> DoWork() = 0;
};

/// A task that downloads content.
class DownloadFileBase : public ILoadingProgressElement {
 public:
  static constexpr float SizeUnitMultiplier = 1024;

  static float Megabytes(float bytes) { return bytes / SizeUnitMultiplier / SizeUnitMultiplier; }

  /// The content's key.
  virtual const std::string& Id() const = 0;
};

}  // namespace CV::Framework::SplashScreen::Preloading::Domain
