#pragma once

#include "net/codec/Protocol.h"
#include "net/codec/ValueMsg.h"
#include "net/codec/WireTypes.h"
#include "platform/core/ScheduledCall.h"
#include "protocol/game/PlumtideProtocol.h"
#include "server/core/Sockets.h"
#include "server/core/Store.h"
#include "server/core/WebApi.h"
#include "server/core/World.h"

namespace Plumtide::Server {

/// The base of the server's features. Each registers its commands and routes in Initialize, and is bound in
/// LocalServer.cpp.
class Module : public Object, public IInitializable {
 protected:
  /// Calls the method about once a second for each player who is signed in, in a transaction. The player is
  /// read-only, so that a second in which nothing happens saves nothing.
  template <class Owner>
  void EverySecond(Owner* owner, void (Owner::*tick)(const Account& player)) {
    const auto tickAll = [=, this] {
      for (const int id : _sockets->OnlinePlayers()) _store->Transact([&] { (owner->*tick)(*_store->Find(id)); });
    };
    Every(1s, {this, tickAll}, TimeKind::Unscaled);
  }

  Inject<World> _world;
  Inject<Store> _store;
  Inject<Sockets> _sockets;
  Inject<WebApi> _web;
};

}  // namespace Plumtide::Server
