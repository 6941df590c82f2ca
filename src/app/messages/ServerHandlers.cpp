#include "app/messages/ServerHandlers.h"

#include "engine/connection/ServerBusMessages.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/game/UserMessages.h"

namespace Plumtide::PlatformClient {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;

class ServerVersionSyncHandler final
    : public PlatformSyncHandler<ServerVersionSync, Nio::SVersion, Protocol::S_VERSION> {
  void Handle(const Nio::SVersion& message) override { Send({.Version = message.version, .GameId = message.gameId}); }
};

class ServerAskedToDieSyncHandler final
    : public PlatformSyncHandler<ServerAskedToDieSync, Nio::Msg::Bool, Protocol::S_PLZ_DIE> {
  void Handle(const Nio::Msg::Bool& message) override { Send({.Value = message.value}); }
};

using ServerLostConnectionToBankSyncHandler =
    EmptySyncHandler<ServerLostConnectionToBankSync, Protocol::S_LOST_CONNECTION_TO_BANK>;

using ServerRestoredConnectionToBankSyncHandler =
    EmptySyncHandler<ServerRestoredConnectionToBankSync, Protocol::S_RESTORED_CONNECTION_TO_BANK>;

class UserIdResponseSyncHandler final
    : public PlatformSyncHandler<UserIdResponseSync, Nio::SAckUserId, PlumtideProtocol::S_ACK_USER_ID> {
  void Handle(const Nio::SAckUserId& message) override {
    Send({.UserId = message.userId, .Name = message.name.value_or("")});
  }
};

class UserIdRequestNotifyHandler final
    : public PlatformNotifyHandler<UserIdRequestNotify, Nio::CReqUserId, PlumtideProtocol::C_REQ_USER_ID> {
  void Handle(const UserIdRequestNotify& notify) override {
    const auto message = GetMessage();
    message->name = notify.Name;
    Send(message);
  }
};

}  // namespace

void BindServerHandlers(Container& container) {
  BindHandlers<ServerVersionSyncHandler, ServerAskedToDieSyncHandler, ServerLostConnectionToBankSyncHandler,
               ServerRestoredConnectionToBankSyncHandler, UserIdResponseSyncHandler, UserIdRequestNotifyHandler>(
      container);
}

}  // namespace Plumtide::PlatformClient
