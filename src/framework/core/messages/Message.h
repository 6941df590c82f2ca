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

struct IMessage : ISignal {
  DESCRIBE_BASES(IMessage, ISignal)
};

struct IMessageNotify : IMessage {
  DESCRIBE_BASES(IMessageNotify, IMessage)
};

struct IMessageSync : IMessage {
  DESCRIBE_BASES(IMessageSync, IMessage)
};

struct Message : IMessage {
  DESCRIBE_BASES(Message, IMessage)

  /// When a notify was sent, in real seconds since the start.
  float Time = 0;
};

/// Something that a feature wants said to the server.
struct MessageNotify : Message, IMessageNotify {
  DESCRIBE_BASES(MessageNotify, Message, IMessageNotify)
};

/// Something that the server has said.
struct MessageSync : Message, IMessageSync {
  DESCRIBE_BASES(MessageSync, Message, IMessageSync)
};

/// A notify whose wire message has no body.
struct EmptyMessageNotify : MessageNotify {
  DESCRIBE_BASES(EmptyMessageNotify, MessageNotify)
};

/// A sync whose wire message has no body, or one that nobody reads.
struct EmptyMessageSync : MessageSync {
  DESCRIBE_BASES(EmptyMessageSync, MessageSync)
};

}  // namespace CV::Framework::Network
