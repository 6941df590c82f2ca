// The client's handlers drop a whole message for one missing list, so what the server sends is put through them.

#include "game/lobby/messages/LobbyHandlers.h"
#include "game/modes/messages/GameModeHandlers.h"
#include "game/modes/messages/GameModesSync.h"
#include "game/round/messages/RoundHandlers.h"
#include "game/round/messages/RoundSyncs.h"
#include "protocol/game/LobbyMessages.h"
#include "support/Buses.h"
#include "support/FakeInventory.h"
#include "support/FakeNetClient.h"
#include "support/server/ServerTest.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;

namespace Testing {
namespace {

using namespace Plumtide::Services;

using ClientFit = ServerTest;

// Plays one round as a player on the test server, then replays what that player received into a
// separate client, so that both ends of the protocol are checked against each other.
TEST_F(ClientFit, TheModesAndAWholeRoundReachTheClientsBus) {
  Buses client;
  const auto connection = std::make_shared<FakeNetClient>();
  client.Services->BindInstance(connection);
  client.Services->Bind<FakeInventory>();
  GameModes::BindGameModeHandlers(*client.Services);
  Lobby::BindLobbyHandlers(*client.Services);
  Game::BindRoundHandlers(*client.Services);
  client.Services->Start();
  // These are taken by reference and before the replay: the lists are empty here and fill as the
  // handlers publish, so a copy would stay empty.
  const auto& rules = client.Record<GameModesSync>();
  const auto& rounds = client.Record<GameLoadedSync>();
  const auto& results = client.Record<GameOverSync>();

  player.Send(With<Nio::CBuyCardPack>([](auto& order) {
    order.gameModeId = 4;
    order.cardPackId = 1;
    order.cardsCount = 2;
  }));
  player.Send(Nio::Msg(Nio::Protocol::C_START_GAME));
  // The replay needs a finished round in the inbox, so the test stops here if no result comes
  // within 200 seconds.
  ASSERT_TRUE(StepUntil([&] { return player.Has(Nio::Protocol::S_ROUND_RESULT); }, 200s, 1s));
  // Has leaves the inbox as it is, whereas Ask and Await take their message out, so neither is
  // used before this loop.
  for (const Nio::MsgPtr& message : player.Inbox) connection->Receive(*message);

  EXPECT_EQ(rules.at(0).GameModes.size(), 4u);
  for (const auto& mode : rules[0].GameModes) {
    EXPECT_NE(mode->BingoRewardConfig.BingoPayoutTable.at(1).CurrencyType,
              Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType::None);
    // 0x108421 has bits 0, 5, 10, 15 and 20 set, a step of five each time.
    EXPECT_EQ(mode->BingoPatternConfig.Patterns.at(0)->BitMasks().at(0), 0x108421);
  }
  EXPECT_EQ(rounds.at(0).Cards.size(), 2u);
  EXPECT_EQ(results.at(0).FinishReason, FinishReason::NoBallsLeft);
}

}  // namespace
}  // namespace Testing
