/*
 * Plays one whole bingo round through the game's services, from entering the lobby to the paid-out
 * results. The test steps the game until each stage is reached, while the fixture's PlayWell
 * reacts to the round model's events in between: a drawn ball leads to daubs, and an accepted daub
 * may lead to a bingo call. The coin balance is read once the purchases are over and again after
 * the round, so the difference can be held against what the results report.
 */
#include "bootstrap/SignedInTest.h"
#include "game/lobby/ILobbyService.h"
#include "game/results/IResultService.h"
#include "game/round/IGameService.h"
#include "game/round/domain/PatternChecker.h"
#include "platform/tasks/Waits.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/party/IFriendInviteManager.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;
using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::Domain::Pattern;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Lobby::Domain::PowerUps::PowerUpData;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Scenes::Game;
using namespace Services::Game;
using namespace Services::Lobby;

class RoundServices : public SignedInTest {
 protected:
  // Steps the game until the task completes and hands back its result, which lets a test use an
  // asynchronous call inside an expression.
  template <class T>
  static T Finish(const Task<T>& task) {
    EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  /// Daubs each ball, and calls as soon as a card has a bingo.
  void PlayWell() {
    IGameService& game = Get<IGameService>();
    // A number may be on several cards, so each ball is compared with every cell of every card,
    // and each match is sent as a daub of its own.
    game.Model().DrawnBalls().Added.Subscribe(playing, [&game](const ReactiveCollection<int>::Change& ball) {
      for (int card = 0; card < game.Model().CountCards(); ++card) {
        for (int cell = 0; cell < CellsPerCard; ++cell) {
          if (*game.Model().GetCard(card)->GetCell(cell)->Number == ball.Value) game.CellDaub(card, cell);
        }
      }
    });
    // Works on the answers to the daubs, not on the daubs themselves: a cell counts only after its
    // daub came back with Success.
    game.Model().DaubedCells.Added.Subscribe(playing, [&game](const ReactiveCollection<DaubedCellInfo>::Change& daub) {
      if (daub.Value.Status != DaubedStatus::Success) return;
      const CardPtr card = game.Model().GetCard(daub.Value.CardId);
      // The cell has to be marked before the search for patterns, or the bingo that this very daub
      // completes would not be found.
      card->GetCell(daub.Value.CellIndex)->UpdateDaubState(DaubState::Daubed);
      if (!Utils::PatternChecker::FindPatterns(*card, &Pattern::IsCallable).empty()) game.CallBingo(daub.Value.CardId);
    });
  }

  // Lifetime of the subscriptions and awaited events. As a member of the derived class it is
  // destroyed before the base's server.
  const Scope playing;
};

TEST_F(RoundServices, ARoundWithAnNpcFriendPaysWhatTheResultsSay) {
  auto& lobby = Get<ILobbyService>();
  auto& game = Get<IGameService>();
  EXPECT_EQ(Finish(lobby.EnterLobby(ILobbyService::AnyGameMode, {})), nullptr);
  const auto mode = (*lobby.CurrentGameMode())->Data;
  EXPECT_EQ(mode->Name, "Devade's Bingo");
  EXPECT_NE(lobby.GetPrizeData(1), nullptr);

  // Two cards are bought, and the same 2 must come back as the model's card count and as the
  // number of entries in the bingo ranks.
  lobby.BuyCards(mode->CardPackData.front(), 2, {});
  ASSERT_TRUE(StepUntil([&] { return lobby.IsCardBought(); }));
  EXPECT_EQ(Finish(lobby.ReRoll()).BuyStatus, RerollPowerUpsStatus::Success);
  const std::int64_t npc = Get<Services::Friends::IFriendServiceModel>().Npc().Keys().at(0);
  EXPECT_TRUE(Finish(Get<Services::Friends::FriendInvite::IFriendInviteManager>().InviteFriend(npc, true)));
  lobby.EnterMatchmaking();
  ASSERT_TRUE(StepUntil([&] { return game.IsInitialized(); }, 60s, 100ms));
  EXPECT_EQ(game.Model().CountCards(), 2);

  const auto balance = [&] { return Get<IInventoryService>().GetCurrencyCount(CurrencyType::Coins); };
  // Read after the cards and the re-roll, so that whatever they cost stays out of the difference
  // checked at the end.
  const std::int64_t before = balance();
  PlayWell();
  const int powerUpCost = mode->PowerUpConfig.PowerUpEnergyCost;
  // The task is created before the power-up is performed, so that the event cannot be raised
  // unobserved.
  const Task<PowerUpData> used = NextRaise(playing, game.PowerUpUsed);
  ASSERT_TRUE(StepUntil([&] { return game.Model().PowerUpEnergy() >= powerUpCost; }, 120s, 250ms));
  game.PerformPowerUp();
  EXPECT_EQ(Finish(used), (*lobby.CurrentPowerUpSet())->PowerUps.front());

  const Task<FinishReason> end = NextRaise(playing, game.GameEnded);
  ASSERT_TRUE(StepUntil([&] { return end.IsCompleted(); }, 600s, 250ms));
  // The end of the game is followed by one more second of steps before the balance and the results
  // are compared.
  StepFor(1s);
  const auto& results = Get<Plumtide::Game::Results::IResultService>();
  EXPECT_EQ(balance() - before, results.Currencies().at(CurrencyType::Coins));
  EXPECT_EQ(results.BingoRanksPerCard().size(), 2u);
  EXPECT_EQ(results.FriendsRewardInfo().value().NewFriends.at(0)->Id(), npc);
}

}  // namespace
}  // namespace Testing
