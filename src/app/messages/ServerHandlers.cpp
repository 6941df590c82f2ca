/*
 * Defines and binds the handlers that translate between network messages and the application's own
 * message types. A copying handler ties an application message to a network type, a command id and
 * the members to copy, so template arguments alone describe the translation. Copy names its source
 * first: sync handlers go from the server's message to the application's, while the notify handler
 * goes the other way. The two bank notices have no fields to copy, so they use EmptySyncHandler.
 * The user id request carries a name, and its response brings back an id and a name.
 */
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
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace Plumtide::PlatformClient::Handlers::Sync::Common {
namespace {

namespace Protocol = Nio::Protocol;
namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Sync::Common::ServerAskedToDieSync;
using Messages::Sync::Common::ServerLostConnectionToBankSync;
using Messages::Sync::Common::ServerRestoredConnectionToBankSync;
using Messages::Sync::Common::ServerVersionSync;
using Messages::Sync::Common::UserIdResponseSync;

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

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Sync::Common

namespace Plumtide::PlatformClient::Handlers::Notify::Common {
namespace {

namespace PlumtideProtocol = Nio::PlumtideProtocol;
using Messages::Notify::Common::UserIdRequestNotify;

using UserIdRequestNotifyHandler =
    CopyNotifyHandler<UserIdRequestNotify, Nio::CReqUserId, PlumtideProtocol::C_REQ_USER_ID,
                      Copy<&UserIdRequestNotify::Name, &Nio::CReqUserId::name>>;

}  // namespace
}  // namespace Plumtide::PlatformClient::Handlers::Notify::Common

namespace Plumtide::PlatformClient {

// The namespace aliases reach the handlers although these sit in unnamed namespaces, because such
// names are visible through the enclosing namespace within the same source file.
void BindServerHandlers(Container& container) {
  namespace Sync = Handlers::Sync::Common;
  namespace Notify = Handlers::Notify::Common;
  // An alias has no effect until it is listed here, so a new handler needs both its definition
  // above and an entry in this list. S_VERSION, for example, reaches the application as
  // ServerVersionSync because ServerVersionSyncHandler is among them.
  HandlerInstaller::InstallBindings<Sync::ServerVersionSyncHandler, Sync::ServerAskedToDieSyncHandler,
                                    Sync::ServerLostConnectionToBankSyncHandler,
                                    Sync::ServerRestoredConnectionToBankSyncHandler, Sync::UserIdResponseSyncHandler,
                                    Notify::UserIdRequestNotifyHandler>(container);
}

}  // namespace Plumtide::PlatformClient
