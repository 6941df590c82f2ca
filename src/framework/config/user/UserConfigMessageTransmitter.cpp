/*
 * Keeps changed settings in a queue that survives restarts through a file, and sends them with the
 * time of change behind the value. Initialize refills the queue from the file and announces each
 * entry, Tick sends from the front while the connection strategy allows it, and SaveQueue writes
 * what is left on pause and disposal.
 */
#include "framework/config/user/UserConfigMessageTransmitter.h"

#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/MessageBus.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"

using CV::Framework::UserConfig::Core::Models::UserConfigDto;
using CV::Framework::UserConfig::Core::Network::Messages::UserConfigNotify;
using CV::Framework::UserConfig::Core::Serializers::UserConfigValueSerializer;
using CV::Framework::UserConfig::Core::Signals::UserConfigReadFromLocalStorageSignal;

namespace CV::Framework::UserConfig::Core::Serializers {

std::string UserConfigValueSerializer::Serialize(std::string_view value, std::int64_t timestamp) {
  // A blank value is written as empty: three spaces changed at 42 become "|42|".
  return fmt::format("{0}{1}{2}{1}", IsBlank(value) ? "" : value, TimestampSeparator, timestamp);
}

std::optional<UserConfigValueSerializer::Stamped> UserConfigValueSerializer::TryDeserialize(std::string_view text) {
  std::vector<std::string> parts = Split(text, TimestampSeparator);
  // "a|b|42|" splits into "a", "b", "42" and an empty end, so the time is the last part but one,
  // and the parts before it, joined again, give "a|b". "abc|42" has two parts and yields nothing.
  const auto timestamp = parts.size() > 2 ? TryParse<std::int64_t>(parts[parts.size() - 2]) : std::nullopt;
  if (!timestamp) return std::nullopt;
  parts.resize(parts.size() - 2);
  return Stamped{Join(parts, {&TimestampSeparator, 1}), *timestamp};
}

}  // namespace CV::Framework::UserConfig::Core::Serializers

namespace CV::Framework::UserConfig::Core::Delivery::ConnectionStrategy {

void DefaultConnectionStrategy::Initialize() {
  _loginModel->State().Subscribe(_listening, [this](SharedModels::Login::LoginState state) {
    // A value given through SetIsConnected lasts until the next login state arrives.
    _isConnected = state == SharedModels::Login::LoginState::SignedInGameServerIdle;
  });
}

}  // namespace CV::Framework::UserConfig::Core::Delivery::ConnectionStrategy

namespace CV::Framework::UserConfig::Core::Delivery {
namespace {

Path QueueFile() { return Paths::Data() / UserConfigMessageTransmitter::FileName; }

std::string StampedValueOf(const UserConfigDto& dto) {
  return UserConfigValueSerializer::Serialize(dto.Value, dto.LastUpdatedTimestamp);
}

}  // namespace

void UserConfigMessageTransmitter::Initialize() try {
  if (!Files::Exists(QueueFile())) return;
  for (const std::string& line : Split(Files::Read(QueueFile()), '\n')) {
    if (IsBlank(line)) continue;
    // A damaged line is dropped alone: the lines around it still go out, and the file is not read again.
    UserConfigDto dto;
    try {
      dto = FromJson<UserConfigDto>(Json::Parse(line));
    } catch (const JsonError& error) {
      CVLog::LogWarning(LogType::UserConfig, "A queued user config is lost: {0}", error.what());
      continue;
    }
    if (dto.Key.empty()) continue;
    // The saved time is kept, not renewed, so a later change to the same key still outranks this
    // entry in Tick.
    Enqueue(dto);
    _signalSender->Send(UserConfigReadFromLocalStorageSignal{.Key = dto.Key, .Value = StampedValueOf(dto)});
  }
  Files::Delete(QueueFile());
} catch (const std::exception& error) {
  CVLog::LogException(error);
}

void UserConfigMessageTransmitter::Tick() {
  if (_messageQueue.empty() || !_connectionStrategy->IsConnected()) return;
  const UserConfigDto dto = std::move(_messageQueue.front());
  _messageQueue.pop_front();
  // A model time of 50 drops an entry of 42, which uses up this tick. Equal times send it, and so
  // does a key with no noted time, because an empty optional compares less than any number.
  if (_userConfigModel->TryGetLastModifiedTimestampByKey(dto.Key) > dto.LastUpdatedTimestamp) return;

  _notifySender->Send(UserConfigNotify{.Key = IsBlank(dto.Key) ? std::nullopt : std::optional(dto.Key),
                                       .Value = StampedValueOf(dto),
                                       .IsCommon = dto.IsCommon});
}

void UserConfigMessageTransmitter::SaveQueue() const try {
  std::string lines;
  // JSON escapes line breaks inside a value, so each entry stays on the one line that Initialize
  // expects.
  for (const UserConfigDto& dto : _messageQueue) lines += ToJson(dto).Dump() + '\n';
  if (lines.empty()) {
    // A file left from an earlier save would bring back entries that have since been sent.
    Files::Delete(QueueFile());
  } else {
    Files::Write(QueueFile(), lines);
  }
} catch (const std::exception& error) {
  CVLog::LogException(error);
}

}  // namespace CV::Framework::UserConfig::Core::Delivery
