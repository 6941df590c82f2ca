#pragma once

// What the settings window's buttons that lead elsewhere ask for. Whoever can answer listens.

#include "framework/core/signals/Signal.h"
#include "profile/signals/ConnectToFbClickSignal.h"

namespace CV::Framework::SettingsWindow::Signals {

struct LanguageClickSignal : Signal {
  DESCRIBE_BASES(LanguageClickSignal, Signal)
};

struct HelpClickSignal : Signal {
  DESCRIBE_BASES(HelpClickSignal, Signal)
};

struct RateUsClickSignal : Signal {
  DESCRIBE_BASES(RateUsClickSignal, Signal)
};

using Plumtide::Services::Settings::ConnectToFbClickSignal;

}  // namespace CV::Framework::SettingsWindow::Signals

namespace CV::Framework::SettingsWindow {

enum class LogType { SettingsWindow };
DESCRIBE_ENUM(LogType, SettingsWindow)

}  // namespace CV::Framework::SettingsWindow
