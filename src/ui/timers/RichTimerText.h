#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/pools/Pool.h"
#include "framework/core/time/IntervalTimer.h"
#include "framework/core/time/TimerPool.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::UI::Timers {

/// Writes a timer's time left into a label, as "01:02:05" unless it is told otherwise.
class TimerTextBase : public Object {
 public:
  /// Gives the FormatSpan pattern for a time left.
  using TemplateSelector = std::string (*)(Seconds timeLeft);

  static std::string DefaultTemplateSelector(Seconds) { return R"(hh\:mm\:ss)"; }

  /// With null, the days come before the time if there are any.
  void SetCustomTimerTemplate(TemplateSelector selector) { _timerTemplateSelector = selector; }
  /// A text whose "{0}" takes the time.
  void SetCustomTimerText(std::string timerCustomText) { _timerCustomText = std::move(timerCustomText); }
  /// Leaves the timer, and forgets the pattern and the text.
  void Reset();

 protected:
  /// The owner of the subscription to the next timer.
  Lifetime Attach(Ref<Label> textField);
  /// The suffix shows only without a custom text.
  void Write(std::int64_t timeLeft, std::string_view suffix = "");

 private:
  std::string Format(Seconds span) const;

  Ref<Label> _textField;
  TemplateSelector _timerTemplateSelector = DefaultTemplateSelector;
  std::optional<std::string> _timerCustomText;
  std::optional<std::int64_t> _cachedTimeLeft;
  Scope _following{this};
};

class RichTimerText final : public TimerTextBase {
 public:
  void Init(const CV::Framework::Core::Timers::ITimer& timer, Ref<Label> textField);
  void OnTimeLeftUpdated(std::int64_t timeLeft) { Write(timeLeft); }
};

/// Also shows the timer's parameter.
class RichIntervalTimerText final : public TimerTextBase {
 public:
  void Init(CV::Framework::Core::Timers::IIntervalTimer<std::string>& timer, Ref<Label> textField);
  void OnTimeLeftUpdated(const std::string& parameter, std::int64_t timeLeft) { Write(timeLeft, " :: " + parameter); }
};

/// Resets what is put back.
template <class TText>
class TimerTextPool final : public Core::Pool::Pool<std::shared_ptr<TText>> {
 public:
  std::shared_ptr<TText> Get() override { return this->GetOrCreate(); }

 private:
  std::shared_ptr<TText> CreateItem() override { return Make<TText>(); }
  void OnPut(const std::shared_ptr<TText>& text) override { text->Reset(); }
};

using RichTimerTextPool = TimerTextPool<RichTimerText>;
using RichIntervalTimerTextPool = TimerTextPool<RichIntervalTimerText>;

}  // namespace CV::Framework::UI::Timers
