#include "app/messages/ServerHandlers.h"

#include "engine/connection/ServerBusMessages.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/LoginCommands.h"
#include "protocol/game/UserMessages.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptySyncHandler;
using CV::Framework::PlatformNetClient::Mappers::BindHandlers;

namespace Plumtide::PlatformClient {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;

using ServerVersionSyncHandler = CopySyncHandler<ServerVersionSync, Nio::SVersion, Protocol::S_VERSION,
                                                 Copy<&Nio::SVersion::version, &ServerVersionSync::Version>,
                                                 Copy<&Nio::SVersion::gameId, &ServerVersionSync::GameId>>;

using ServerAskedToDieSyncHandler = CopySyncHandler<ServerAskedToDieSync, Nio::Msg::Bool, Protocol::S_PLZ_DIE,
                                                    Copy<&Nio::Msg::Bool::value, &ServerAskedToDieSync::Value>>;

using ServerLostConnectionToBankSyncHandler =
    EmptySyncHandler<ServerLostConnectionToBankSync, Protocol::S_LOST_CONNECTION_TO_BANK>;

using ServerRestoredConnectionToBankSyncHandler =
    EmptySyncHandler<ServerRestoredConnectionToBankSync, Protocol::S_RESTORED_CONNECTION_TO_BANK>;

using UserIdResponseSyncHandler = CopySyncHandler<UserIdResponseSync, Nio::SAckUserId, PlumtideProtocol::S_ACK_USER_ID,
                                                  Copy<&Nio::SAckUserId::userId, &UserIdResponseSync::UserId>,
                                                  Copy<&Nio::SAckUserId::name, &UserIdResponseSync::Name>>;

using UserIdRequestNotifyHandler =
    CopyNotifyHandler<UserIdRequestNotify, Nio::CReqUserId, PlumtideProtocol::C_REQ_USER_ID,
                      Copy<&UserIdRequestNotify::Name, &Nio::CReqUserId::name>>;

}  // namespace

void BindServerHandlers(Container& container) {
  BindHandlers<ServerVersionSyncHandler, ServerAskedToDieSyncHandler, ServerLostConnectionToBankSyncHandler,
               ServerRestoredConnectionToBankSyncHandler, UserIdResponseSyncHandler, UserIdRequestNotifyHandler>(
      container);
}

}  // namespace Plumtide::PlatformClient
