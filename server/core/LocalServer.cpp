/*
 * Puts the server together in one container and takes it apart again. The constructor binds the
 * loaded data, the store and the settings first, then the sockets, the web API and the modules,
 * and starts them all at the end. The other methods look up what they need in that container, so
 * they work only while it exists.
 */
#include "server/core/LocalServer.h"

#include "platform/core/FrameLoop.h"
#include "server/accounts/AccountRoutes.h"
#include "server/accounts/Avatars.h"
#include "server/accounts/Newcomers.h"
#include "server/accounts/PushIds.h"
#include "server/accounts/Registration.h"
#include "server/accounts/SignIn.h"
#include "server/analytics/HelpDesk.h"
#include "server/analytics/LogReports.h"
#include "server/analytics/Reports.h"
#include "server/clubhouse/Clubhouse.h"
#include "server/clubhouse/SectionRewards.h"
#include "server/clubhouse/Town.h"
#include "server/core/Faults.h"
#include "server/core/PasswordChecks.h"
#include "server/economy/Mailbox.h"
#include "server/economy/Profile.h"
#include "server/economy/Promotions.h"
#include "server/economy/Shop.h"
#include "server/economy/VideoRewards.h"
#include "server/economy/Wallet.h"
#include "server/game/GameModes.h"
#include "server/game/Lobby.h"
#include "server/game/Matchmaking.h"
#include "server/game/Missions.h"
#include "server/game/Parties.h"
#include "server/game/Rounds.h"
#include "server/social/Buddies.h"
#include "server/social/Friendships.h"
#include "server/social/Gifts.h"

namespace Plumtide::Server {
namespace {

/// In the order in which a client needs their state when it signs in.
void BindModules(Container& modules) {
  modules.Bind<SignIn>();
  modules.Bind<AccountRoutes>();
  modules.Bind<Avatars>();
  modules.Bind<Profile>();
  modules.Bind<Wallet>();
  modules.Bind<Shop>();
  modules.Bind<Promotions>();
  modules.Bind<Clubhouse>();
  modules.Bind<GameModes>();
  modules.Bind<Parties>();
  modules.Bind<Lobby>();
  modules.Bind<Matchmaking>();
  modules.Bind<Rounds>();
  modules.Bind<Town>();
  // Its counts name sections by the record ids of Clubhouse, which comes earlier in this list.
  modules.Bind<SectionRewards>();
  modules.Bind<Buddies>();
  modules.Bind<Friendships>();
  modules.Bind<Gifts>();
  modules.Bind<Mailbox>();
  modules.Bind<Missions>();
  modules.Bind<Newcomers>();
  modules.Bind<Reports>();
  modules.Bind<LogReports>();
  modules.Bind<HelpDesk>();
  modules.Bind<PushIds>();
  modules.Bind<Registration>();
  modules.Bind<VideoRewards>();
}

}  // namespace

LocalServer::LocalServer(Settings settings) : _modules(Make<Container>()) {
  // Loaded first, because the rulebook and the products are both built from it.
  const auto world = World::Load();
  _modules->BindInstance(world);
  _modules->BindInstance(Rulebook::Load(*world));
  _modules->BindInstance(std::make_shared<Products>(*world));
  // Has to stay ahead of the next line, which moves the settings away and the data folder with
  // them.
  _modules->BindInstance(std::make_shared<Store>(settings.DataFolder / "plumtide.sqlite"));
  _modules->BindInstance(std::make_shared<Settings>(std::move(settings)));
  _modules->Bind<Faults>();
  _modules->Bind<PasswordChecks>();
  _modules->Bind<Sockets>().NonLazy();
  _modules->Bind<WebApi>().NonLazy();
  BindModules(*_modules);
  _modules->Start();
}

LocalServer::~LocalServer() {
  // The modules are disposed of while the container still holds them; only then is it let go.
  _modules->Dispose();
  _modules.reset();
  // At once, so that the ports and the database are free for the next server.
  FrameLoop::Collect();
}

std::string LocalServer::WebUrl() const { return Get<WebApi>().Url(); }

// Asked of the running listener and not of the settings, where a port left to chance is 0.
int LocalServer::WebPort() const { return Get<WebApi>().Port(); }

int LocalServer::SocketPort() const { return Get<Sockets>().Port(); }

// Only the scheme is filled in here: wss, which is WebSocket over TLS, if the settings have an
// identity, else ws. The names in angle brackets stay in the text as they are.
std::string LocalServer::SocketTemplate() const {
  return fmt::format("{}://<game_server>:<game_port>", Get<Settings>().Identity ? "wss" : "ws");
}

// The account is fetched inside the transaction and not before it, so that fetching and changing
// it belong together.
void LocalServer::Change(int userId, const std::function<void(Account&)>& change) const {
  Get<Store>().Transact([&] { change(Get<Store>().Edit(userId)); });
}

}  // namespace Plumtide::Server
