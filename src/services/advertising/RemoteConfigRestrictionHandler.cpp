/*
 * Decides whether an interstitial is due for an event at a stake, and with which placement. The
 * handler offers itself over the signal bus, and both queries then go through Lookup, which loads
 * the rules on first use, finds the hook by stake and the trigger by event, and holds a step
 * counter against the trigger's offset and step. Only GetInterstitialPlacementId can advance a
 * counter. An empty placement means that no ad is due, whatever the cause.
 */
#include "services/advertising/RemoteConfigRestrictionHandler.h"

#include <charconv>

#include "framework/config/remoteconfig/IRemoteConfigManager.h"
#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Advertising {
namespace {

/// -1 without a stake, 0 for one that is no number.
std::int64_t StakeOf(const AdParameters& parameters) {
  const auto given = parameters.find(std::string(RemoteConfigRestrictionHandler::StakeKey));
  if (given == parameters.end()) return -1;
  std::int64_t stake = 0;
  const std::string& text = given->second;
  // The whole text has to be a number: "250" gives 250, while "250x" stops early and gives 0, as
  // do an empty text and a value too large for 64 bits.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stake);
  return error == std::errc() && end == text.data() + text.size() ? stake : 0;
}

}  // namespace

void RemoteConfigRestrictionHandler::RegisterHandler() {
  RegisterRestrictedAdsHandlerSignal signal;
  signal.Handler = Share(this);
  _signalSender->Send(signal);
}

std::string RemoteConfigRestrictionHandler::GetInterstitialPlacementId(const AdParameters& parameters,
                                                                       bool affectStepCounter) {
  const auto eventType = parameters.find(std::string(EventTypeKey));
  return Lookup(StakeOf(parameters), eventType != parameters.end() ? eventType->second : "", affectStepCounter);
}

bool RemoteConfigRestrictionHandler::IsAdsShownNextTime(std::int64_t stake, const std::string& eventType) {
  // Passing false leaves the counter where it is, so asking does not change the answer for the
  // event that follows.
  return !Lookup(stake, eventType, false).empty();
}

bool RemoteConfigRestrictionHandler::ReadRules() {
  if (!_token) {
    _configText = _remoteConfig->GetValue(std::string(InterstitialConfigKey))->StringValue();
    // When this fails, _token stays empty and the next lookup tries again.
    _token = _remoteConfig->Deserialize<InterstitialToken>(std::string(InterstitialConfigKey));
    if (!_token) {
      CVLog::LogError(LogType::Advertising, "Couldn't get interstitial token from remote config!");
      return false;
    }
  }
  // Built once: later changes of the remote config do not reach a running game.
  if (_hooks.empty()) {
    // If two hooks share a stake, emplace keeps the first, and so its placement, while the loop
    // below gathers the triggers of both. For an event type that is listed twice at a stake, the
    // first trigger holds.
    for (const Hook& hook : _token->hooks) _hooks.emplace(hook.room_stake, hook);
    for (const Hook& hook : _token->hooks) {
      auto& triggers = _triggers[hook.room_stake];
      for (const Trigger& trigger : hook.triggers) triggers.emplace(trigger.eventType, trigger);
    }
  }
  return true;
}

std::string RemoteConfigRestrictionHandler::Lookup(std::int64_t stake, const std::string& eventType, bool count) {
  if (!ReadRules()) return {};
  const auto hook = _hooks.find(stake);
  if (hook == _hooks.end()) return CVLog::Log(LogType::Advertising, "Couldn't find matching hook: {0}", stake), "";
  const auto triggers = _triggers.find(stake);
  if (triggers == _triggers.end()) {
    CVLog::Log(LogType::Advertising, "Couldn't find matching stake in hook triggers. event: {0}", stake);
    return {};
  }
  const auto trigger = triggers->second.find(eventType);
  if (trigger == triggers->second.end()) {
    CVLog::Log(LogType::Advertising, "Couldn't find matching event in hook triggers. event: {0}", eventType);
    return {};
  }
  // A pair of event and stake that is met for the first time starts at 0.
  int& counter = _stepCounters[eventType + std::to_string(stake)];
  const int current = counter;
  const Trigger& rule = trigger->second;
  CVLog::Log(LogType::Advertising, "Current step: {0} trigger step: {1} trigger offset: {2}", current, rule.step,
             rule.offset);
  if (count) ++counter;
  // With offset 2 and step 3, an ad is due at counts 2, 5 and 8, so first on the third counted
  // event. Testing for step 0 first also keeps the remainder from dividing by zero.
  const bool due = current >= rule.offset && (rule.step == 0 || (current - rule.offset) % rule.step == 0);
  if (!due) return {};
  CVLog::Log(LogType::Advertising, "PlacementID chosen: {0}", hook->second.placementID);
  return hook->second.placementID;
}

}  // namespace CV::Framework::Advertising
