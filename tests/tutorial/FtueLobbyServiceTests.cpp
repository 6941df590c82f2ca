/*
 * Plays the tutorial's lobby service from start to countdown, with modes added by the tests in the
 * role of the server. The fixture binds the service but holds back the container's start until
 * `Lobby()` is first called, so a test chooses whether the modes are there before the service or
 * arrive later. Frames must then be stepped before the service has its mode, because it takes the
 * card packs over during a step. Buying, rolling and prizes are answered within the call, while
 * the countdown needs time to be stepped.
 */
#include <gmock/gmock.h>

#include "clubhouse/delivery/domain/Safe.h"
#include "framework/core/time/Epoch.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "tutorial/rounds/FtueGameConfig.h"
#include "tutorial/rounds/FtueLobbyService.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::CardPackBoughtStatus;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::RerollPowerUpsStatus;

namespace Plumtide::Services::FTUE {
namespace {

using namespace Testing;
using Lobby::Domain::CardType;
using Lobby::Domain::PowerUps::PowerUpType;
using testing::ElementsAre;

// Drops each callback without calling it, so code that waits for a sprite goes on waiting. Tests
// on this fixture can't depend on a picture.
struct NoClubItemPictures final : Scenes::Generic::Factories::IClubItemFactory {
  DESCRIBE_BASES(NoClubItemPictures, IClubItemFactory)
  void GetSprite(std::shared_ptr<Clubhouse::Catalog::Domain::ClubItemData>, Callback<void(Sprite)>) override {}
  void LoadLocationSprite(const Location&, Callback<void(Sprite)>) override {}
  void LoadSectionPreviewSprite(const Location&, Callback<void(Sprite)>) override {}
};

struct TutorialLobby : GameFixture {
  TutorialLobby() {
    Services->Bind<NoClubItemPictures>();
    Services->Bind<FtueSecondGameConfig>();
    Services->Bind<FtueLobbyService>().NonLazy();
  }

  // The first call starts the container and later ones just resolve, so what must exist before the
  // service starts has to be set up ahead of it.
  FtueLobbyService& Lobby() {
    if (!started) Services->Start();
    started = true;
    return Get<FtueLobbyService>();
  }

  /// A server's mode with one pack, whose gold cards multiply coins by `coins`.
  void AddServerMode(std::int64_t id, std::string name, int coins) {
    // Held by reference, so that the pack lands in the mode the fixture has added and not in a
    // copy.
    GameModeData& mode = AddMode(id, std::move(name));
    mode.CardPackData = {{.Id = 7, .CardConfigs = {{CardType::Gold, {.MultiplierCoins = coins}}}}};
  }

  bool started = false;
};

TEST_F(TutorialLobby, ItWaitsForTheServersModesAndTakesTheCardPacksOfItsNamesake) {
  EXPECT_FALSE(Lobby().IsInitialized());
  // Time alone doesn't initialize the service: after a second without modes it still waits, with
  // an empty current mode.
  StepFor(1s);
  EXPECT_FALSE(Lobby().IsInitialized());
  EXPECT_FALSE(*Lobby().CurrentGameMode());

  AddServerMode(3, "Gio's Bingo", 4);
  AddServerMode(4, "Devade's Bingo", 9);
  // The modes came after the start, and two frames are enough for the service to notice them.
  StepFrames(2);
  ASSERT_TRUE(Lobby().IsInitialized());
  const auto mode = *Lobby().CurrentGameMode();
  // The current mode is the configured object itself, with its own id 1 and not the server's 4.
  // Just the packs come from the server: gold multiplies by 9 as in "Devade's Bingo", not by 4 as
  // in the mode that was added first.
  EXPECT_EQ(mode, Get<FtueSecondGameConfig>().GameMode());
  EXPECT_EQ(mode->Data->Id, 1);
  EXPECT_EQ(mode->Data->CardPackData.at(0).CardConfigs.at(CardType::Gold).MultiplierCoins, 9);
  EXPECT_FALSE(Lobby().IsCardBought());
  EXPECT_FALSE(Lobby().ReconnectLobbyData());
}

TEST_F(TutorialLobby, WithoutItsNamesakeItTakesTheFirstMode) {
  AddServerMode(3, "Gio's Bingo", 4);
  // Entered before the service has had a frame, so the task can finish only once the packs have
  // been taken. Its result is null even on success; the mode is read from `CurrentGameMode()`.
  const auto entered = Lobby().EnterLobby(Lobby::ILobbyService::AnyGameMode, {});
  StepFrames(2);
  ASSERT_TRUE(entered.IsCompletedSuccessfully());
  EXPECT_EQ(entered.Result(), nullptr);
  EXPECT_EQ((*Lobby().CurrentGameMode())->Data->CardPackData.at(0).CardConfigs.at(CardType::Gold).MultiplierCoins, 4);
}

TEST_F(TutorialLobby, EveryPurchaseAndRollGivesTheSecondRoundsScript) {
  AddServerMode(4, "Devade's Bingo", 9);
  // Called for its side effect: it starts the service, which the two frames after it then
  // initialize.
  Lobby();
  StepFrames(2);
  // Announced before the call that logs it. Without a bought pack there is no multiplier to look
  // up, and the answer is -1.
  ExpectError("no card pack was selected");
  EXPECT_EQ(Lobby().GetGeneralMultiplierForCardType(CardType::Gold), -1);

  std::vector<CardType> dealt;
  // The callback has run by the time `BuyCards` returns, since `dealt` is checked without stepping
  // a frame.
  Lobby().BuyCards((*Lobby().CurrentGameMode())->Data->CardPackData.at(0), 1,
                   {Services.get(), [&](CardPackBoughtStatus status, const std::vector<CardType>& types) {
                      EXPECT_EQ(status, CardPackBoughtStatus::Success);
                      dealt = types;
                    }});
  EXPECT_THAT(dealt, ElementsAre(CardType::Gold, CardType::Silver));
  EXPECT_EQ(Lobby().GetGeneralMultiplierForCardType(CardType::Gold), 9);
  // Stays false even after a successful purchase, unlike the multiplier, which now comes from the
  // bought pack.
  EXPECT_FALSE(Lobby().IsCardBought());

  // Two rolls, to show that the second gives the same three power-ups in the same order as the
  // first.
  for (int roll = 0; roll < 2; ++roll) {
    const auto result = Lobby().ReRoll();
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result().BuyStatus, RerollPowerUpsStatus::Success);
    std::vector<PowerUpType> rolled;
    for (const auto& powerUp : (*Lobby().CurrentPowerUpSet())->PowerUps) rolled.push_back(powerUp.Id);
    EXPECT_THAT(rolled, ElementsAre(PowerUpType::FreeCoins, PowerUpType::SingleDaub, PowerUpType::FreeCollectibles));
  }
}

TEST_F(TutorialLobby, OnlyTheSecondPackHasAPrizeTheVaultForTwoOrThreeDays) {
  EXPECT_EQ(Lobby().GetPrizeData(1), nullptr);
  EXPECT_EQ(Lobby().GetPrizeData(3), nullptr);
  const auto prize = Lobby().GetPrizeData(2);
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->ClubItemData(), Inventory::Safe());
  // The timestamp is absolute, in seconds, so it is compared with the current time: at least
  // 172800 seconds ahead and less than 259200.
  const std::int64_t fromNow = prize->ChangeTimestamp - CV::Framework::Core::Timers::Epoch::Current();
  EXPECT_GE(fromNow, 48 * 3600);
  EXPECT_LT(fromNow, 72 * 3600);
}

TEST_F(TutorialLobby, TheCountdownRaisesThePlayersAndHandsOverAfterTenSeconds) {
  int started = 0;
  std::vector<float> announced;
  Lobby().StartFtueGame = {Services.get(), [&] { ++started; }};
  Lobby().GameAboutToStart.Subscribe(Services.get(), [&](float seconds) { announced.push_back(seconds); });
  Lobby().EnterMatchmaking();
  // Announced once and within the call, before any frame, with the full length of the countdown.
  EXPECT_THAT(announced, ElementsAre(10.0f));
  EXPECT_EQ(*Lobby().PlayerCount(), 3);
  // Halfway through, the count lies strictly between its start of 3 and its end of 18, so it rises
  // on the way and doesn't jump at the end.
  StepFor(5s);
  EXPECT_GT(*Lobby().PlayerCount(), 3);
  EXPECT_LT(*Lobby().PlayerCount(), 18);
  // A little over the remaining five seconds, so that 10.1 seconds in all are surely past the end.
  StepFor(5.1s);
  EXPECT_EQ(*Lobby().PlayerCount(), 18);
  EXPECT_EQ(started, 1);
}

TEST_F(TutorialLobby, ACountdownWhoseSceneHasGoneStartsNothing) {
  int started = 0;
  Lobby().StartFtueGame = {Services.get(), [&] { ++started; }};
  Lobby().EnterMatchmaking();
  // Disposed before a frame has run, so the count is still at its first value of 3. The twelve
  // seconds that follow outlast the countdown and would show a start that was still pending.
  Lobby().Dispose();
  StepFor(12s);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(*Lobby().PlayerCount(), 3);
}

TEST_F(TutorialLobby, TheLobbyCannotBeLeftNorChanged) {
  // Each refusal is an exception at the call itself, so a caller can't mistake it for a request
  // that went through.
  EXPECT_THROW(Lobby().LeaveLobby(), std::logic_error);
  EXPECT_THROW(Lobby().LeaveMatchmaking(), std::logic_error);
  EXPECT_THROW(Lobby().ChangeGameMode(nullptr), std::logic_error);
  EXPECT_THROW(Lobby().CreatePrizeData(2, 1, 0), std::logic_error);
}

}  // namespace
}  // namespace Plumtide::Services::FTUE
