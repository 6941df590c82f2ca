#pragma once

// The countdown of a row: the time left until a mission's end of life.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/time/TimerPool.h"
#include "platform/core/Time.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Label.h"
#include "ui/timers/RichTimerText.h"

namespace CV::Framework::Missions::Core::UI {

/// The pattern of a countdown for the time left.
class ITimeFormatter {
 public:
  virtual ~ITimeFormatter() = default;
  virtual std::string Format(Seconds remaining) const = 0;
};

/// Days, hours and minutes; nearer the end, minutes and seconds.
class DefaultTimeFormatter final : public ITimeFormatter {
 public:
  std::string Format(Seconds remaining) const override;
};

/// The time left until a mission's end of life.
class MissionTimerComponent : public Component {
 public:
  void InitTimer(std::int32_t endTime);

 private:
  void Stop();
  void OnDestroy() override { Stop(); }

  Wired<Label> _missionUpdateTimerText{this, "missionUpdateTimerText", nullptr};
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<CV::Framework::UI::Timers::RichTimerTextPool> _timerTextPool;
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
  std::shared_ptr<CV::Framework::UI::Timers::RichTimerText> _timerText;
  std::int32_t _timerEndTime = 0;
};

}  // namespace CV::Framework::Missions::Core::UI
