#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/EngineLog.h"
#include "platform/scene/Component.h"

namespace CV::Framework::Core::Logger {

/// Hears the engine's log for as long as it is enabled. By itself it does nothing with the lines.
class CommonLogCatcher : public Component {
 protected:
  /// Called on the thread that logs.
  virtual void HandleLog(LogSeverity, std::string_view) {}

  void OnEnable() override {
    _listening.Renew();
    EngineLog::Listen({_listening, [this](LogSeverity severity, std::string_view text) { HandleLog(severity, text); }});
  }
  void OnDisable() override { _listening.End(); }

 private:
  Scope _listening{this};
};

}  // namespace CV::Framework::Core::Logger
