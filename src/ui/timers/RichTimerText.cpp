/*
 * Connects a timer's updates to a label. Init leaves the earlier timer through Attach and
 * subscribes to the new one; each update then goes through OnTimeLeftUpdated to Write, which
 * formats it and sets the label. The scope _following owns the subscription, so renewing it is
 * what ends the old one.
 */
#include "ui/timers/RichTimerText.h"

#include "platform/text/Dates.h"
#include "platform/text/Strings.h"

using CV::Framework::Core::Timers::IIntervalTimer;
using CV::Framework::Core::Timers::ITimer;

namespace CV::Framework::UI::Timers {

void TimerTextBase::Reset() {
  _following.Renew();
  _timerTemplateSelector = DefaultTemplateSelector;
  _timerCustomText.reset();
}

Lifetime TimerTextBase::Attach(Ref<Label> textField) {
  _following.Renew();
  _textField = std::move(textField);
  // Forgotten so that the new label is written even if its first value equals the last one shown.
  _cachedTimeLeft.reset();
  return _following;
}

std::string TimerTextBase::Format(Seconds span) const {
  if (_timerTemplateSelector != nullptr) return FormatSpan(span, _timerTemplateSelector(span));
  const Seconds length = std::chrono::abs(span);
  // The sign is put back by hand: 90061 s gives "1.01:01:01", and -5 s gives "-00:00:05".
  return (span < 0s ? "-" : "") + FormatSpan(length, length >= 24h ? R"(d\.hh\:mm\:ss)" : R"(hh\:mm\:ss)");
}

void TimerTextBase::Write(std::int64_t timeLeft, std::string_view suffix) {
  // An unchanged value is not formatted again.
  if (!_textField || std::exchange(_cachedTimeLeft, timeLeft) == timeLeft) return;
  const std::string time = Format(Seconds(timeLeft));
  _textField->SetText(_timerCustomText ? Replace(*_timerCustomText, "{0}", time) : time + std::string(suffix));
}

void RichTimerText::Init(const ITimer& timer, Ref<Label> textField) {
  timer.TimeLeftUpdatedEvent.Subscribe(Attach(std::move(textField)),
                                       [this](std::int64_t timeLeft) { OnTimeLeftUpdated(timeLeft); });
}

void RichIntervalTimerText::Init(IIntervalTimer<std::string>& timer, Ref<Label> textField) {
  timer.Subscribe({Attach(std::move(textField)), [this](const std::string& parameter, std::int64_t timeLeft) {
                     OnTimeLeftUpdated(parameter, timeLeft);
                   }});
}

}  // namespace CV::Framework::UI::Timers
