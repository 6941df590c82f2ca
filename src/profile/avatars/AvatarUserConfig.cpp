/*
 * Keeps one AvatarData in step with the server by messages: a sync replaces the local copy, and a
 * change made here goes out as a notification. Both ways pass through one method, so each
 * replacement raises the update event, even with equal data.
 */
#include "profile/avatars/AvatarUserConfig.h"

#include "framework/config/user/UserConfigMessages.h"
#include "platform/json/JsonMapping.h"

using CV::Framework::UserConfig::Core::Network::Messages::UserConfigNotify;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigSync;

namespace CV::Framework::Avatars {
namespace {

constexpr const char* Key = "AvatarData";

}  // namespace

void AvatarUserConfig::Save() {
  // Ends an earlier subscription first, so a repeated call doesn't handle each sync twice.
  _listening.Renew();
  _messageSubscriber->Subscribe(_listening, [this](const UserConfigSync& sync) {
    if (sync.Key == Key) Replace(FromJson<AvatarData>(Json::Parse(sync.Value)));
  });
  Replace({});
}

void AvatarUserConfig::Set(const AvatarData& data) {
  const Json json = ToJson(data);
  // Has to be worked out before Replace overwrites the old data.
  const bool differs = json != ToJson(_data);
  Replace(data);
  if (differs) _messageSender->Send(UserConfigNotify{.Key = Key, .Value = json.Dump()});
}

void AvatarUserConfig::Replace(const AvatarData& data) {
  _data = data;
  DataUpdatedEvent.Raise(_data);
}

}  // namespace CV::Framework::Avatars
