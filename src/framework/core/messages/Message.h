#pragma once

// What a header that declares domain messages includes. They are written like signals:
//
//   struct DaubSync : MessageSync {
//     DESCRIBE(DaubSync, (MessageSync), (CardIndex, Number))
//     int CardIndex = 0;
//     int Number = 0;
//   };

#include "framework/core/signals/Signal.h"

namespace CV::Framework::Network {

enum class NetworkLogType { Message, NetClient, Messaging };
DESCRIBE_ENUM(NetworkLogType, Message, NetClient, Messaging)

}  // namespace CV::Framework::Network

namespace CV::Framework::Network::Messages::Domain {

struct IMessage : ISignal {
  DESCRIBE_BASES(IMessage, ISignal)
};

namespace Notify {
struct IMessageNotify : IMessage {
  DESCRIBE_BASES(IMessageNotify, IMessage)
};
}  // namespace Notify

namespace Sync {
struct IMessageSync : IMessage {
  DESCRIBE_BASES(IMessageSync, IMessage)
};
}  // namespace Sync

struct Message : IMessage {
  DESCRIBE_BASES(Message, IMessage)

  /// When a notify was sent, in real seconds since the start.
  float Time = 0;
};

/// Something that a feature wants said to the server.
struct MessageNotify : Message, Notify::IMessageNotify {
  DESCRIBE_BASES(MessageNotify, Message, Notify::IMessageNotify)
};

/// Something that the server has said.
struct MessageSync : Message, Sync::IMessageSync {
  DESCRIBE_BASES(MessageSync, Message, Sync::IMessageSync)
};

}  // namespace CV::Framework::Network::Messages::Domain

namespace CV::Framework::PlatformNetClient::Messaging::Messages {

/// A notify whose wire message has no body.
struct EmptyMessageNotify : MessageNotify {
  DESCRIBE_BASES(EmptyMessageNotify, MessageNotify)
};

/// A sync whose wire message has no body, or one that nobody reads.
struct EmptyMessageSync : MessageSync {
  DESCRIBE_BASES(EmptyMessageSync, MessageSync)
};

}  // namespace CV::Framework::PlatformNetClient::Messaging::Messages
