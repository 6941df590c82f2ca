// A round played against the local server, and then its results, by taps. The lobby and the round are reached through
// the services while their screens are elsewhere.

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/inventory/IInventoryService.h"
#include "engine/extensions/NumberUtils.h"
#include "engine/scenes/PTDSceneLoader.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/messages/MessageBus.h"
#include "game/lobby/ILobbyService.h"
#include "game/results/IResultService.h"
#include "game/round/IGameService.h"
#include "game/round/RoundSignals.h"
#include "game/round/domain/PatternChecker.h"
#include "platform/host/Stage.h"
#include "platform/tasks/Waits.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/party/IFriendInviteManager.h"
#include "support/Frames.h"
#include "support/journey/Journey.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Services::Game;
using namespace Plumtide::Services::Lobby;
using Engine::PTDScene;

/// The game's loader, with empty scenes for the lobby and the round.
struct ResultsScenes final : Object, Engine::IPTDSceneLoader {
  DESCRIBE_BASES(ResultsScenes, IPTDSceneLoader)

  bool SceneLoading() const override { return Loader->SceneLoading(); }
  bool LoadInProgress() const override { return Loader->LoadInProgress(); }
  std::string CurrentSceneName() const override { return Loader->CurrentSceneName(); }

  Task<std::shared_ptr<PTDScene>> GetScene(std::string name, CancellationToken token, bool seamless, Installer early,
                                           Engine::ContainerMode mode, Installer late) override {
    const bool isEmpty = name == "Lobby" || name == "Game";
    return Loader->GetScene(isEmpty ? "Empty" : name, token, seamless, early, mode, late);
  }
  Task<> FinishLoad(std::shared_ptr<PTDScene> scene, bool seamless, Callback<bool()> isReady,
                    CancellationToken token) override {
    return Loader->FinishLoad(scene, seamless, isReady, token);
  }
  Task<> CancelLoad(std::shared_ptr<PTDScene> scene) override { return Loader->CancelLoad(scene); }

  Inject<Engine::PTDSceneLoader> Loader;
};

class Results : public Journey {
 protected:
  static void BindStandIns(Container& project) { project.Bind<ResultsScenes>(); }

  static std::int64_t Balance(CurrencyType currency) { return Get<IInventoryService>().GetCurrencyCount(currency); }

  /// Daubs each ball, and calls as soon as a card has a bingo, until the round is over; then on to the results.
  void PlayARound(bool withFriend) {
    Arrive(BindStandIns);
    Send<Scenes::Clubhouse::EnterToLobbySignal>();
    WaitForState(AppState::Lobby, 40s);
    auto& lobby = Get<ILobbyService>();
    const auto mode = (*lobby.CurrentGameMode())->Data;
    lobby.BuyCards(mode->CardPackData.front(), 2, {});
    ASSERT_TRUE(StepUntil([&] { return lobby.IsCardBought(); }));
    if (withFriend) {
      const std::int64_t npc = Get<Services::Friends::IFriendServiceModel>().Npc().Keys().at(0);
      const Task<bool> invited = Get<Services::Friends::IFriendInviteManager>().InviteFriend(npc, true);
      ASSERT_TRUE(StepUntil([&] { return invited.IsCompleted(); }));
    }
    for (const CurrencyType currency : {CurrencyType::Coins, CurrencyType::Diamonds, CurrencyType::Energy}) {
      before[currency] = Balance(currency);
    }
    lobby.EnterMatchmaking();
    WaitForState(AppState::Game, 60s);

    IGameService& game = Get<IGameService>();
    game.Model().DrawnBalls().Added.Subscribe(playing, [&game](const ReactiveCollection<int>::Change& ball) {
      for (int card = 0; card < game.Model().CountCards(); ++card) {
        for (int cell = 0; cell < Scenes::Game::CellsPerCard; ++cell) {
          if (*game.Model().GetCard(card)->GetCell(cell)->Number == ball.Value) game.CellDaub(card, cell);
        }
      }
    });
    game.Model().DaubedCells.Added.Subscribe(playing, [&game](const ReactiveCollection<DaubedCellInfo>::Change& daub) {
      if (daub.Value.Status != DaubedStatus::Success) return;
      const CardPtr card = game.Model().GetCard(daub.Value.CardId);
      card->GetCell(daub.Value.CellIndex)->UpdateDaubState(Scenes::Game::DaubState::Daubed);
      if (!Scenes::Game::PatternChecker::FindPatterns(*card, &Scenes::Game::Pattern::IsCallable).empty()) {
        game.CallBingo(daub.Value.CardId);
      }
    });
    // As the round's cards would.
    game.BingoCalled.Subscribe(playing, [&game](int card, int, BingoStatus status, GamePatterns patterns, int) {
      if (status != BingoStatus::Success) return;
      for (const auto& pattern : patterns) game.Model().GetCard(card)->CalledBingos.push_back(pattern);
    });
    const Task<FinishReason> end = NextRaise(playing, game.GameEnded);
    ASSERT_TRUE(StepUntil([&] { return end.IsCompleted(); }, 600s, 250ms));
    playing.Renew();
    StepFor(1s);
    Send<Scenes::Game::RoundEndAnimationEnded>();
    WaitForState(AppState::ResultScreen, 40s);
    player.WaitFor("resultsScreen");
  }

  static Scenes::Generic::TopBarComponentPresenter& TopBar() {
    return Get<Scenes::Generic::TopBarComponentPresenter>();
  }
  static const Services::Results::IResultService& Paid() { return Get<Services::Results::IResultService>(); }

  OrderedMap<CurrencyType, std::int64_t> before;
  Scope playing;
};

TEST_F(Results, TheSectionsPlayInTurnTheWinningsFlyHomeAndAnItemIsBoughtThere) {
  PlayARound(false);
  for (const auto& ranks : Paid().BingoRanksPerCard()) std::cout << "ranks " << testing::PrintToString(ranks) << "\n";
  std::cout << "prize " << (Paid().ItemPrizeBundle() != nullptr) << "\n";
  const auto& paid = Paid().Currencies();
  ASSERT_TRUE(paid.contains(CurrencyType::Coins));
  EXPECT_EQ(Balance(CurrencyType::Coins) - before[CurrencyType::Coins], paid.at(CurrencyType::Coins));

  // The cards, with the bingos that the server ranked.
  player.WaitFor("cardSection/resultCard");
  StepFor(3s);
  player.Screenshot("results-cards");
  EXPECT_FALSE(player.Sees("playAgain"));

  // The winnings: the top bar starts from the balance before the round and counts up to the new one.
  ASSERT_TRUE(StepUntil([&] { return player.Sees("rewardsSection/coinSlot"); }, 40s));
  EXPECT_EQ(TopBar().GetCurrencyCount(Scenes::Generic::TopBarCurrencyType::Coins), before[CurrencyType::Coins]);
  StepFor(700ms);
  EXPECT_EQ(player.TextOf("rewardsSection/coinSlot/amount"),
            "x" + Engine::NumberUtils::ToFormattedString(paid.at(CurrencyType::Coins)));
  player.Screenshot("results-rewards");
  ASSERT_TRUE(StepUntil([&] { return TopBar().IsAnimating(); }, 20s));
  player.Screenshot("results-rewards-flying");
  ASSERT_TRUE(StepUntil([&] { return !TopBar().IsAnimating() && !TopBar().IsManual(); }, 20s));
  EXPECT_EQ(TopBar().GetCurrencyCount(Scenes::Generic::TopBarCurrencyType::Coins), Balance(CurrencyType::Coins));

  // The catalog stays, with play again and home.
  player.WaitFor("catalogSection/catalogCard", 30s);
  ASSERT_TRUE(StepUntil([&] { return player.Sees("playAgain"); }, 30s));
  StepFor(1s);
  player.Screenshot("results-catalog");

  // An item bought right here.
  const std::int64_t coins = Balance(CurrencyType::Coins);
  player.Tap("catalogSection/catalogCard/buy");
  player.Tap("catalogSection/catalogCard/confirm");
  player.WaitFor("catalogSection/catalogCard/bought");
  EXPECT_LT(Balance(CurrencyType::Coins), coins);
  player.Screenshot("results-bought");

  player.Tap("playAgain");
  WaitForState(AppState::Lobby, 40s);
}

}  // namespace
}  // namespace Testing
