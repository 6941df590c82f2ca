/*
 * Drives the round's screen over a scripted round service, from the wait for the round through
 * daubs and bingo calls to the end overlay or the way out. Open() enters the scene and then fills
 * the model. After that a test changes the model or raises the service's events, taps as a player
 * would, and compares what is on screen, what the service was asked and which signals went out.
 * The answer to a request, such as the abort after leaving, is raised by the test itself.
 */
#include <gmock/gmock.h>

#include "clubhouse/ClubhouseSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/audiosignals/IMusicManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "game/round/GameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/RoundSignals.h"
#include "game/round/RoundViews.h"
#include "game/round/domain/CardGeometry.h"
#include "game/round/domain/GameServiceModel.h"
#include "game/round/screen/GameInstaller.h"
#include "game/round/screen/GameScreen.h"
#include "game/round/screen/GameUIMapper.h"
#include "game/round/screen/RoundScreenViews.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "support/FakeFtue.h"
#include "support/ScriptedRound.h"
#include "ui/SharedUiTest.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::FinishReason;
using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Game::BingoStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;
using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::Signals::EnterToClubhouseSignal;
using Plumtide::Scenes::Game::Signals::RoundEndAnimationEnded;

namespace Plumtide::Scenes::Game {
namespace {

using namespace Testing;
using namespace Services::Game;
using Services::Lobby::Domain::CardType;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the names of the started tracks in order, so a test can tell which music played and also
// how often it was started.
struct RecordingMusic final : Object, Engine::Audio::IMusicManager {
  DESCRIBE_BASES(RecordingMusic, IMusicManager)

  void StopMusic() override {}
  void PlayTrack(TypeId, std::string settingName, bool) override { Tracks.push_back(settingName); }

  std::vector<std::string> Tracks;
};

class RoundScreen : public SharedUiTest {
 protected:
  // Everything is bound here, ahead of the scene that Open() enters. The members below have their
  // initial values before this body runs, which is why music and rules can be used already.
  RoundScreen() {
    RegisterRoundViews();
    RegisterRoundScreenViews();
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    Services::Settings::InstallSettings(*Services);
    Services->Bind<GameServiceModel>();
    Services->Bind<ScriptedRound>();
    Services->BindInstance(music);
    Services->BindInstance(std::make_shared<FakeFtue>());
    // Comes back as the selected game mode when the player leaves for the lobby.
    rules->Id = 7;
    rules->MaxBingos = 40;
    rules->CardPackData.emplace_back();
    rules->BingoCallConfig.EnableCallButton = true;
    rules->BingoCallConfig.FalseBingoCall = true;
    rules->BallDispenseConfig = {.BallSpeed = 1, .BallLimit = 6, .AnimationType = "OutQuad"};
    rules->WinConfig.AmountOfCallablePatterns = 1;
  }

  /// The round's scene, with a round of these cards and balls.
  void Open(int cards, std::vector<int> balls = {}, int bingosLeft = 40, bool locked = false) {
    // A count below the 40 of MaxBingos stands for a round in which bingos have been won already.
    GameLoadedSync loaded{.PlayerCount = 12, .BingoStartAmount = bingosLeft};
    for (int i = 0; i < cards; ++i) {
      CardData& card = loaded.Cards.emplace_back(CardData{
          .DaubStates = std::vector<DaubState>(CellsPerCard), .CardType = CardType::Basic, .IsLocked = locked});
      // The numbers run 1, 4, 7 up to 73 and are the same on each card, so ball 7 belongs to cell
      // 2, since 2 * 3 + 1 = 7.
      for (int cell = 0; cell < CellsPerCard; ++cell) card.Numbers.push_back(cell * 3 + 1);
    }
    // Without balls the message keeps its default, which makes a new round with a start overlay.
    // Passing balls makes a round that is already under way.
    if (!balls.empty()) loaded.Balls = balls;
    Enter([](Container& scene) {
      // NonLazy builds these together with the scene; otherwise they would wait until something
      // asked for them.
      scene.Bind<GameUIFactory>().NonLazy();
      scene.Bind<GameUIMapper>().NonLazy();
      scene.Bind<GameBootstrap>().NonLazy().ExecutionOrder(GameBootstrap::ExecutionOrder);
    });
    Model().InitializeGame(std::make_shared<Services::GameModes::Domain::GameModeEntity>(rules), loaded);
    // Three seconds ahead, which gives the start overlay its time on screen.
    Model().SetStartGameTime(Time::UtcNow() + 3s);
    // Written last, when the model has its cards and its start time, because the screen opens on
    // this flag and reads the model then.
    Round().Initialized = initialized;
  }

  static GameServiceModel& Model() { return *Resolve<GameServiceModel>(); }
  // Needs the presenter to be bound, which can take some frames after Open(); a test that wants it
  // early has to wait for it.
  static GameScreenPresenter& Screen() { return *Resolve<GameScreenPresenter>(); }

  ScriptedRound& Round() const { return *Services->Resolve<ScriptedRound>(); }

  /// Whether the round service has the round when the scene opens.
  bool initialized = true;
  std::shared_ptr<RecordingMusic> music = Make<RecordingMusic>();
  std::shared_ptr<GameModeData> rules = std::make_shared<GameModeData>();
};

TEST_F(RoundScreen, ItOpensOnceTheRoundIsThereWithItsCardsAndTheStartOverlay) {
  const auto& appeared = Record<Signals::RoundStartOverlayAppeared>();
  const auto& starting = Record<Signals::VoiceOvers::GameStarting>();
  initialized = false;
  Open(2);
  // The model is already filled here; only the service's flag holds the screen back for this
  // second.
  StepFor(1s);
  EXPECT_FALSE(player.Sees("gameScreen"));

  Round().Initialized = true;
  player.WaitFor("gameScreen/cardSlot1/card");
  EXPECT_FALSE(player.Sees("gameScreen/cardSlot2"));
  // The tutorial reaches the cards through the mapper.
  EXPECT_EQ(Resolve<GameUIMapper>()->GameScreenView()->CardViews.size(), 2u);
  EXPECT_EQ(player.TextOf("roundOverlay/subtitle"), "1 bingo per card");
  EXPECT_EQ(player.TextOf("gameScreen/playerCount"), "12");
  EXPECT_EQ(appeared.size(), 1u);
  // The exact list also proves that the track was started just once.
  EXPECT_THAT(music->Tracks, ElementsAre("Game/Music/sfx_music_gameplay1.asset"));
  // The round starts 3 s after Open(), so the overlay has to be gone within 4 s, and the taps
  // below come after it.
  player.WaitUntilGone("roundOverlay", 4s);
  EXPECT_EQ(starting.size(), 1u);

  player.Tap("gameScreen/cardSlot1/cell4");
  player.Tap("gameScreen/cardSlot0/bingo");
  // The card comes first and then the cell: "daub 1 4" is cell 4 of the second card.
  EXPECT_THAT(Round().Asked, ElementsAre("daub 1 4", "bingo 0"));
}

TEST_F(RoundScreen, ARejoinedRoundHasNoStartOverlayAndShowsItsVerdictsInOrder) {
  Open(1, {1, 4, 7}, 39);
  // These verdicts are in the model before the screen is there to show them. Cell 1 has the number
  // 4, one of the balls; cell 5 has 5 * 3 + 1 = 16, which was not drawn, so its verdict is
  // InCorrect.
  Model().DaubedCells.Add({.CardId = 0, .CellIndex = 1, .Status = DaubedStatus::Success});
  Model().DaubedCells.Add({.CardId = 0, .CellIndex = 5, .Status = DaubedStatus::InCorrect});
  const auto& changed = Record<Generic::Signals::Audio::Stingers::GameMusicChanged>();
  std::vector<int> shown;
  // Steps no further than the presenter's arrival, since a subscription made after the screen has
  // shown the first verdicts would miss them.
  ASSERT_TRUE(StepUntil([] { return Scene::Active()->GetContainer()->TryResolve<GameScreenPresenter>() != nullptr; }));
  Screen().ClientCellDaubed.Subscribe(&stage, [&](const DaubedCellInfo& info) { shown.push_back(info.CellIndex); });
  player.WaitFor("gameScreen/cardSlot0/card");
  StepFor(500ms);
  EXPECT_THAT(shown, ElementsAre(1, 5));
  EXPECT_FALSE(player.Sees("roundOverlay"));
  EXPECT_TRUE(player.Sees("gameScreen/cardSlot0/cell1/dauber"));
  EXPECT_THAT(music->Tracks, testing::Contains("Game/Music/sfx_music_gameplay2.asset"));
  EXPECT_EQ(changed.size(), 1u);

  // Once the waiting verdicts are through, a new one is shown within three frames.
  Model().DaubedCells.Add({.CardId = 0, .CellIndex = 2, .Status = DaubedStatus::Success});
  StepFrames(3);
  EXPECT_THAT(shown, ElementsAre(1, 5, 2));
}

TEST_F(RoundScreen, TheCounterAlertsOnceWhenFewBingosAreLeft) {
  const auto& alerts = Record<Signals::BingoCounterAlert>();
  Open(1, {1}, 12);
  player.WaitFor("gameScreen/cardSlot0/card");
  // The alert belongs to the crossing and not to the low count itself: going from 12 through 11
  // and 10 to 9 raises it once.
  for (const int left : {11, 10, 9}) {
    Model().CountBingosLeft = left;
    StepFor(400ms);
  }
  EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(RoundScreen, AnEndOverlayWaitsForTheLockedCardsAndHandsOverToTheResults) {
  const auto& ended = Record<RoundEndAnimationEnded>();
  Open(2, {1});
  player.WaitFor("gameScreen/cardSlot1/card");
  // The end is announced while neither card is locked in the model. The screen blocks input
  // straight away but holds the overlay back.
  Round().GameEnded.Raise(FinishReason::AllCardsLocked);
  StepFor(1s);
  EXPECT_TRUE(player.Sees("gameScreen/blocker"));
  EXPECT_FALSE(player.Sees("roundOverlay"));

  // A verdict that arrives after the end still has to be shown on its card before the overlay may
  // cover it.
  Round().BingoCalled.Raise({.CardIndex = 1, .Status = BingoStatus::FalseBingo});
  Model().GetCard(0)->SetLocked();
  Model().GetCard(1)->SetLocked();
  // Counted from the locking, the overlay is absent at 500 ms and up at 1200 ms. The signal for
  // the results has not been sent at 4200 ms and has been sent once by 5700 ms.
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("roundOverlay"));
  StepFor(700ms);
  EXPECT_EQ(player.TextOf("roundOverlay/subtitle"), "All your cards are done");
  player.Screenshot("round-screen-end");
  StepFor(3s);
  EXPECT_TRUE(ended.empty());
  StepFor(1500ms);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(RoundScreen, CardsThatWereLockedBeforeARejoinEndTheRoundAtOnce) {
  Open(2, {1, 4}, 30, true);
  player.WaitFor("gameScreen/cardSlot1/card");
  // With the cards locked from the start there is nothing to wait for, so the overlay is up within
  // 300 ms, where the locking above takes more than 500 ms.
  Round().GameEnded.Raise(FinishReason::AllCardsLocked);
  StepFor(300ms);
  EXPECT_EQ(player.TextOf("roundOverlay/subtitle"), "All your cards are done");
}

TEST_F(RoundScreen, TheMenuLeavesOnlyWithConfirmationAndTheChoiceDecidesWhereTo) {
  const auto& lobby = Record<Clubhouse::Signals::EnterToLobbySignal>();
  const auto& clubhouse = Record<EnterToClubhouseSignal>();
  Open(1, {1});
  player.WaitFor("gameScreen/cardSlot0/card");

  // Staying keeps the menu open until its own close button; the choice of where to go is kept.
  player.Tap("gameScreen/menu");
  player.Tap("settingsMenu/lobby");
  // The dialog's first button stays and its second leaves, so the service must not have been asked
  // for anything yet.
  player.Tap("dialog/first");
  EXPECT_THAT(Round().Asked, IsEmpty());
  player.Tap("settingsMenu/close");
  StepFor(1s);
  EXPECT_FALSE(player.Sees("settingsMenu"));
  // The round is aborted without the player having confirmed. The lobby tapped earlier still
  // decides the destination.
  Round().GameAborted.Raise();
  ASSERT_EQ(lobby.size(), 1u);

  player.Tap("gameScreen/menu");
  player.Tap("settingsMenu/lobby");
  StepFor(500ms);
  player.Screenshot("round-screen-leave");
  // Confirming only asks the service to leave. The abort raised below brings the second lobby
  // signal, and the two steps together send just one.
  player.Tap("dialog/second");
  EXPECT_THAT(Round().Asked, ElementsAre("leave"));
  Round().GameAborted.Raise();
  ASSERT_EQ(lobby.size(), 2u);
  EXPECT_EQ(lobby[1].SelectedGameModeId, 7);

  player.Tap("gameScreen/menu");
  player.Tap("settingsMenu/clubhouse");
  player.Tap("dialog/second");
  // The latest choice wins: clubhouse replaces the lobby of the two rounds of taps before.
  Round().GameAborted.Raise();
  EXPECT_EQ(clubhouse.size(), 1u);
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
