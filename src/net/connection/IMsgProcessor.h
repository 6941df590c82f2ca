#pragma once

#include "net/codec/Msg.h"

namespace Nio {

/// Takes a connection's messages for the application. It is called on the worker thread, or on the main thread for
/// those that came early, and always under the connection's lock.
class IMsgProcessor {
 public:
  virtual ~IMsgProcessor() = default;

  virtual void AddMsg(const MsgPtr& m) = 0;
  /// For a message that was unpacked from a compressed one.
  virtual void AddMsgFirst(const MsgPtr& m) = 0;
};

}  // namespace Nio
