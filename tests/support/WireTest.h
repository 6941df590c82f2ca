#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/codec/Frames.h"
#include "platform/reflection/LogText.h"
#include "protocol/game/PlumtidePlayerMsgFactory.h"
#include "support/Buses.h"
#include "support/FakeInventory.h"
#include "support/FakeNetClient.h"
#include "support/Hex.h"
#include "support/LogWatch.h"

namespace Testing {

/// For tests of message handlers, from the bytes on the wire to the bus and back. The fixture binds its handlers and
/// starts the container.
struct WireTest : testing::Test, Buses {
  WireTest() {
    Services->BindInstance(Server);
    Services->Bind<FakeInventory>();
  }

  /// `body` is hex, from the version byte on.
  void Receive(int id, std::string_view body) { Server->Receive(*Nio::DecodeFrame(HexFrame(id, body), *Factory)); }

  /// The log text of the one sync that the frame brings.
  template <class Sync>
  std::string SyncOf(int id, std::string_view body) {
    const auto& syncs = Record<Sync>();
    Receive(id, body);
    return syncs.size() == 1 ? ToLogText(syncs[0]) : fmt::format("{} syncs", syncs.size());
  }

  /// All the bytes that the notify puts on the wire.
  template <class Notify>
  Bytes FrameOf(Notify notify) {
    static_cast<IMessageNotifySender&>(*Messages).Send(std::move(notify));
    Bytes bytes;
    for (const Nio::MsgPtr& message : std::exchange(Server->Sent, {})) {
      std::ranges::copy(Nio::EncodeFrame(*message), std::back_inserter(bytes));
    }
    return bytes;
  }

  std::shared_ptr<Nio::IMsgFactory> Factory = std::make_shared<Nio::PlumtidePlayerMsgFactory>();
  std::shared_ptr<FakeNetClient> Server = std::make_shared<FakeNetClient>(Factory);
};

}  // namespace Testing
