/*
 * Mirrors the pause event into the session state, and keeps a user id in the preferences, made
 * when it is first asked for.
 */
#include "platform/outside/EngineAnalytics.h"

#include "platform/crypto/Crypto.h"
#include "platform/storage/Preferences.h"

namespace Platform {

// The mask clears the sign bit, so the session id is never negative.
LocalEngineAnalytics::LocalEngineAnalytics(const Event<bool>& pauseChanged)
    : _sessionId(Crypto::RandomInt64() & INT64_MAX) {
  pauseChanged.Subscribe(this, &LocalEngineAnalytics::OnPauseChanged);
}

std::string LocalEngineAnalytics::UserId() const {
  constexpr std::string_view key = "analytics.userId";
  if (!Preferences::HasKey(key)) Preferences::SetString(key, Crypto::NewGuid());
  return Preferences::GetString(key, "");
}

void LocalEngineAnalytics::OnPauseChanged(bool paused) {
  // Set before the event is raised, so that handlers that read SessionState see the new value.
  _state = paused ? AnalyticsSessionState::Paused : AnalyticsSessionState::Resumed;
  SessionStateChanged.Raise();
}

}  // namespace Platform
