#pragma once

#include "framework/core/messages/MessageBus.h"
#include "platform/container/Inject.h"
#include "platform/core/Event.h"
#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::Avatars {

/// An older holder of the AvatarData, which talks to the message bus by itself. Prefer an ObjectUserConfig.
class AvatarUserConfig final : public Object {
 public:
  /// Begins with empty data, and listens to the server from now on.
  void Save();
  /// Tells the server only if the data differs.
  void Set(const AvatarData& data);
  const AvatarData& Data() const { return _data; }

  Event<AvatarData> DataUpdatedEvent;

 private:
  void Replace(const AvatarData& data);

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _messageSender;
  Scope _listening{this};
  AvatarData _data;
};

}  // namespace CV::Framework::Avatars
