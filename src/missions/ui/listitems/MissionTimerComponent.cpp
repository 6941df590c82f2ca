/*
 * Runs a countdown on a pooled timer and, if the row has a label, a pooled text; Stop gives both
 * back on a restart, at the end of the time or on destruction.
 */
#include "missions/ui/listitems/MissionTimerComponent.h"

#include <utility>

namespace CV::Framework::Missions::Core::UI {
namespace {

std::string TimerPattern(Seconds left) { return DefaultTimeFormatter().Format(left); }

}  // namespace

std::string DefaultTimeFormatter::Format(Seconds remaining) const {
  if (remaining >= 24h) return R"(d\d\ h\h\ m\m)";
  if (remaining >= 1h) return R"(h\h\ m\m)";
  // Exactly five minutes falls through to the pattern with seconds, while 5 min 1 s shows minutes
  // only.
  if (remaining > 5min) return R"(m\m)";
  if (remaining >= 1min) return R"(m\m\ s\s)";
  return R"(s\s)";
}

void MissionTimerComponent::Stop() {
  // The exchange clears the field before the object goes back, so a second Stop finds nothing to
  // return.
  if (_timerText) _timerTextPool->Put(std::exchange(_timerText, nullptr));
  if (_timer) _timerPool->Put(std::exchange(_timer, nullptr));
}

void MissionTimerComponent::InitTimer(std::int32_t endTime) {
  Stop();
  _timerEndTime = endTime;
  if (endTime < 1) return;
  _timer = _timerPool->Get();
  _timer->StartTimer(endTime, {this, [this] { Stop(); }});
  if (!_missionUpdateTimerText) return;
  _timerText = _timerTextPool->Get();
  _timerText->SetCustomTimerTemplate(&TimerPattern);
  _timerText->Init(*_timer, _missionUpdateTimerText.Get());
}

}  // namespace CV::Framework::Missions::Core::UI
