/*
 * Passes settings out to the bound transmitter and brings stored values in from three sources as
 * plain key and value pairs. Send notes the time of a change in the model before the transmitter
 * gets it, so that a queueing transmitter can later tell whether a waiting value has been
 * overtaken.
 */
#include "framework/config/user/UserConfigDelivery.h"

#include "framework/config/params/ParamMessages.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/Epoch.h"

using CV::Framework::Configs::Messages::ParamSync;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigNotify;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigSync;
using CV::Framework::UserConfig::Core::Signals::UserConfigReadFromLocalStorageSignal;

namespace CV::Framework::UserConfig::Core::Models {

std::optional<std::int64_t> UserConfigModel::TryGetLastModifiedTimestampByKey(const std::string& key) const {
  const auto found = _userConfigLastModified.find(key);
  return found == _userConfigLastModified.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace CV::Framework::UserConfig::Core::Models

namespace CV::Framework::UserConfig::Core::Delivery {

void DirectUserConfigMessageTransmitter::Enqueue(const UserConfigDto& dto) {
  // The time in the dto is left out of the message, and the value goes without a stamp.
  _messageNotifySender->Send(UserConfigNotify{.Key = dto.Key, .Value = dto.Value, .IsCommon = dto.IsCommon});
}

void UserConfigChannel::Send(std::string key, std::string value, bool isCommon) const {
  // One reading of the clock serves both the model and the dto: with equal times the queueing
  // transmitter sends the value, as it drops one when the model's time is later.
  const std::int64_t now = Timers::Epoch::Current();
  _userConfigModel->UpdateLastModifiedTimestamp(key, now);
  _userConfigMessageTransmitter->Enqueue({std::move(key), std::move(value), now, isCommon});
}

void UserConfigChannel::Listen(const Callback<void(const std::string&, const std::string&)>& onValue) const {
  // The lambda holds its own copy of onValue because the subscriptions outlive this call.
  const auto forward = [onValue](const auto& pair) { onValue(pair.Key, pair.Value); };
  _messageSubscriber->Subscribe<UserConfigSync>(onValue.Owner(), forward);
  _messageSubscriber->Subscribe<ParamSync>(onValue.Owner(), forward);
  _signalSubscriber->Subscribe<UserConfigReadFromLocalStorageSignal>(onValue.Owner(), forward);
}

}  // namespace CV::Framework::UserConfig::Core::Delivery
