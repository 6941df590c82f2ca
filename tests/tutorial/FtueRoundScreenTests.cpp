// The tutorial's rounds on the round's own screen: the scripted services in the scene, the stage's script on top,
// and a player who taps.

#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/customization/InventoryMessages.h"
#include "clubhouse/npc/NpcFactory.h"
#include "engine/audiosignals/IMusicManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "game/round/GameUIFactory.h"
#include "game/round/RoundAudioSignals.h"
#include "game/round/RoundViews.h"
#include "game/round/cards/CardComponentView.h"
#include "game/round/screen/GameInstaller.h"
#include "game/round/screen/GameScreen.h"
#include "game/round/screen/GameUIMapper.h"
#include "game/round/screen/RoundScreenViews.h"
#include "platform/json/Json.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/player/PTDProfileModel.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "support/FakeAvatars.h"
#include "support/FakeFtue.h"
#include "support/FakeInventory.h"
#include "support/FakeStories.h"
#include "tutorial/rounds/FtueRoundServices.h"
#include "tutorial/stage/FtueFactory.h"
#include "tutorial/stages/FirstGameFtue.h"
#include "tutorial/stages/RoundScriptViews.h"
#include "tutorial/stages/SecondGameFtue.h"
#include "ui/SharedUiTest.h"
#include "ui/highlight/HandPointerComponent.h"
#include "ui/highlight/HighlightGlowComponent.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;
using Plumtide::PlatformClient::Messages::Sync::Game::DaubedStatus;
using Plumtide::Scenes::FTUE::Components::HandPointerComponent;
using Plumtide::Scenes::FTUE::Components::HighlightGlowComponent;
using Plumtide::Scenes::FTUE::CoreGameFirst::UI::CoreGameFirstFtuePresenter;
using Plumtide::Scenes::FTUE::CoreGameSecond::UI::CoreGameSecondFtuePresenter;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::FTUE {
namespace {

using namespace Testing;
using Services::FTUE::FtueGameService;
using Services::FTUE::FtueStage;
using testing::ElementsAre;

// Swallows music requests, so the round's screen can ask for tracks without a player behind it.
struct QuietMusic final : Object, Engine::Audio::IMusicManager {
  DESCRIBE_BASES(QuietMusic, IMusicManager)
  void StopMusic() override {}
  void PlayTrack(TypeId, std::string, bool) override {}
};

class TutorialRoundScreen : public SharedUiTest {
 protected:
  // Registers the views and binds what outlives a single scene. The round's own services are left
  // to `Open`, because they differ between the first and the second round.
  TutorialRoundScreen() {
    Game::RegisterRoundViews();
    Game::RegisterRoundScreenViews();
    RegisterRoundScriptViews();
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    Services::Settings::InstallSettings(*Services);
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<Plumtide::Profile::PTDProfileModel>();
    Services->Bind<CV::Framework::Shop::ShopConfig>();
    Services->Bind<CV::Framework::Shop::ShopModel>();
    Services->Bind<CV::Framework::Customization::InventoryManager>();
    Services->Bind<Services::Game::GameServiceModel>();
    Services->Bind<FakeAvatars>();
    Services->Bind<FakeInventory>();
    Services->Bind<QuietMusic>();
    Services->Bind<FtueFactory>();
    Services->Bind<Services::NPC::NpcFactory>();
    // Keeps the claims and the reported steps, from which the tests read how far a round has come.
    Services->BindInstance(ftue);
    // Each story is read at once.
    stories->ClosesEachAtOnce = true;
  }

  /// The round's scene as the tutorial loads it, with its script made as the tutorial's manager makes it.
  template <class Script>
  std::shared_ptr<Script> Open(FtueStage stage, const std::function<void(Container&)>& bindServices) {
    // Set before the scene is entered, so that services which start with the scene already find
    // the right stage.
    ftue->Stage = stage;
    Enter([&](Container& scene) {
      scene.BindInstance(stories);
      // The one part that differs between the rounds. It comes before the user interface, which
      // works on these services.
      bindServices(scene);
      scene.Bind<Game::GameUIFactory>().NonLazy();
      scene.Bind<Game::GameUIMapper>().NonLazy();
      scene.Bind<Game::GameBootstrap>().NonLazy().ExecutionOrder(Game::GameBootstrap::ExecutionOrder);
    });
    // The wooden logs that the free gift gives.
    static_cast<IMessageSyncSender&>(*Messages).Send(CV::Framework::Customization::CollectionInfoPackSync{
        .AllComponents = {{.Id = static_cast<int>(CurrencyType::WoodenLog), .AssetName = "currency_woodenlog"}}});
    // The view's type comes from the script, so a new stage needs no change here. The wait is
    // needed because views are made asynchronously.
    const auto view = Await(Resolve<IFtueFactory>()->CreateFtueObjectForStage<typename Script::ViewType>());
    // Created through the scene's container, which gives the script the services bound above. The
    // caller keeps the returned pointer for as long as the script is to run.
    auto script = Scene::Active()->GetContainer()->Create<Script>(view, std::make_shared<typename Script::ModelType>());
    script->StartSequence();
    return script;
  }

  // Resolved anew on each call, so it works only after `Open` has entered a scene.
  FtueGameService& Round() { return *Resolve<FtueGameService>(); }
  const Services::Game::IGameServiceModel& Model() { return Round().Model(); }
  std::vector<int> Balls() { return Model().DrawnBalls().Items(); }
  // Looks for the component anywhere in the scene, so it tells that a hand is there but not what
  // it points at.
  static bool HandIsShown() {
    return static_cast<bool>(Scene::Active()->Root()->GetComponentInChildren<HandPointerComponent>());
  }
  // Taps as a player would: `Daub(0, 6)` goes to "gameScreen/cardSlot0/card/cell6". The 300
  // milliseconds let the round take the daub before a test looks at the result.
  void Daub(int card, int cell) {
    player.Tap(fmt::format("gameScreen/cardSlot{}/card/cell{}", card, cell));
    StepFor(300ms);
  }

  std::shared_ptr<FakeFtue> ftue = std::make_shared<FakeFtue>();
  std::shared_ptr<FakeStories> stories = std::make_shared<FakeStories>();
};

TEST_F(TutorialRoundScreen, TheFirstRoundWaitsForEachDaubShowsHesitantPlayersTheCellAndEndsInADoubleBingo) {
  const auto& goodJobs = Record<Game::Signals::VoiceOvers::GoodJob>();
  const auto& starting = Record<Game::Signals::VoiceOvers::GameStarting>();
  const auto script =
      Open<CoreGameFirstFtuePresenter>(FtueStage::FirstCoreGame, &Services::FTUE::BindFirstGameServices);
  player.WaitFor("gameScreen/cardSlot0/card");
  EXPECT_TRUE(Round().IsFirstGame());
  EXPECT_TRUE(Balls().empty());

  // Devade speaks once the start overlay has gone, and the first ball follows two seconds after him.
  player.WaitUntilGone("roundOverlay", 8s);
  ASSERT_TRUE(StepUntil([&] { return !stories->Told.empty(); }, 2s));
  EXPECT_THAT(stories->Told, ElementsAre("FirstGame_1"));
  EXPECT_TRUE(starting.empty());
  ASSERT_TRUE(StepUntil([&] { return !Balls().empty(); }, 3s));
  EXPECT_THAT(Balls(), ElementsAre(21));

  // The round waits for the player; after four seconds a hand shows the cell.
  StepFor(3.5s);
  EXPECT_FALSE(HandIsShown());
  StepFor(1s);
  EXPECT_TRUE(HandIsShown());
  EXPECT_THAT(Balls(), ElementsAre(21));
  player.Screenshot("tutorial-screen-first-round-hint");
  Daub(0, 6);
  StepFor(300ms);
  EXPECT_FALSE(HandIsShown());
  // Praise comes for the first daub alone; the same check after the other four still finds one.
  EXPECT_EQ(goodJobs.size(), 1u);

  // Each ball comes two seconds after the daub of the one before.
  for (const auto& [ball, cell] : {std::pair{51, 18}, {65, 22}, {11, 2}, {2, 0}}) {
    // `ball = ball` copies the structured binding into the lambda, which could not capture one
    // directly before C++20.
    ASSERT_TRUE(StepUntil([&, ball = ball] { return Balls().back() == ball; }, 3s)) << ball;
    Daub(0, cell);
  }
  EXPECT_EQ(goodJobs.size(), 1u);

  // The full meter fires the triple daub by itself, and the balls stop.
  ASSERT_TRUE(
      StepUntil([&] { return *Model().GetCard(0)->GetCell(24)->DaubState == Game::Domain::DaubState::Daubed; }, 5s));
  // Three times the usual gap of two seconds, so a sixth ball would have shown up.
  StepFor(6s);
  EXPECT_EQ(Balls().size(), 5u);
  EXPECT_TRUE(HandIsShown());
  player.Screenshot("tutorial-screen-first-round-bingo-hint");

  // Cells 0, 6 and 18 are the player's and 12 is the free centre, so the power-up's cell 24
  // completes that diagonal. This single tap claims two bingos, as the keys 1 and 2 below show.
  player.Tap("gameScreen/cardSlot0/card/bingo");
  ASSERT_TRUE(StepUntil([&] { return !ftue->Claims.empty(); }, 3s));
  EXPECT_THAT(ftue->Claims, ElementsAre("FirstCoreGame"));
  EXPECT_THAT(Model().Bingos().Keys(), ElementsAre(1, 2));
  StepFor(1s);
  EXPECT_FALSE(HandIsShown());
  player.Screenshot("tutorial-screen-first-round-won");
  // The power-up's use is a step of its own, although the meter keeps four of its five.
  EXPECT_THAT(
      ftue->Steps,
      ElementsAre("006_coregameplay_01_startGame", "006_coregameplay_02_goal", "006_coregameplay_03_daub01",
                  "006_coregameplay_04_daub02", "006_coregameplay_05_daub03", "006_coregameplay_06_daub04",
                  "006_coregameplay_07_daub05", "006_coregameplay_08_usePowerUp", "006_coregameplay_09_claimBingo"));
  EXPECT_EQ(Model().PowerUpEnergy(), 4);

  // Disposing of the first round's script also clears its cards, while the second round's script
  // leaves them in place.
  script->Dispose();
  EXPECT_EQ(Model().CountCards(), 0);
}

TEST_F(TutorialRoundScreen, ACollectiblesPictureIsLoadedOnceAndGivenToEveryoneWhoAskedMeanwhile) {
  const auto script =
      Open<CoreGameFirstFtuePresenter>(FtueStage::FirstCoreGame, &Services::FTUE::BindFirstGameServices);
  // The currency's number serves as the collectible's id, and it matches the component that `Open`
  // sent.
  const auto logs = static_cast<std::int64_t>(CurrencyType::WoodenLog);
  std::vector<Game::Domain::Collectible> given;
  const auto take = [&](const Game::Domain::Collectible& collectible) { given.push_back(collectible); };
  // Both requests are made before a frame has passed, so the second arrives while the picture is
  // still loading. The third asks for an id without a currency and is never answered.
  Round().GetDataForCollectible(logs, {Services.get(), take});
  Round().GetDataForCollectible(logs, {Services.get(), take});
  Round().GetDataForCollectible(99999, {Services.get(), take});
  ASSERT_TRUE(StepUntil([&] { return given.size() == 2; }, 3s));
  // Two answers are already there; the extra second would bring a late third one to light.
  StepFor(1s);
  ASSERT_EQ(given.size(), 2u) << "no currency, no answer";
  EXPECT_EQ(given[0].Type, CurrencyType::WoodenLog);
  EXPECT_TRUE(given[0].Sprite);
  EXPECT_EQ(given[0].Sprite, given[1].Sprite);
  Round().GetDataForCollectible(logs, {Services.get(), take});
  // Checked without stepping, so this answer has to come inside the call.
  EXPECT_EQ(given.size(), 3u) << "from the cache, at once";
}

TEST_F(TutorialRoundScreen, TheSecondRoundKeepsItsPaceAndGlowsOnACellLeftUndaubed) {
  const auto script = Open<CoreGameSecondFtuePresenter>(FtueStage::SecondGame, &Services::FTUE::BindSecondGameServices);
  player.WaitFor("gameScreen/cardSlot1/card");
  ASSERT_TRUE(StepUntil([&] { return !Balls().empty(); }, 8s));
  EXPECT_THAT(Balls(), ElementsAre(11));
  // Counts the glows in the whole scene, on cells and on buttons alike.
  const auto glows = [] { return Scene::Active()->Root()->GetComponentsInChildren<HighlightGlowComponent>().size(); };

  // 60 is on the silver card; left alone, it glows after ten seconds, and the round has gone on meanwhile.
  ASSERT_TRUE(StepUntil([&] { return Balls().size() == 2; }, 7s));
  EXPECT_EQ(glows(), 0u);
  // Half a second past the ten, to be clear of the limit. The third ball has come by then, so this
  // round, unlike the first, doesn't wait for a daub.
  StepFor(10.5s);
  EXPECT_EQ(glows(), 1u);
  EXPECT_GE(Balls().size(), 3u);
  player.Screenshot("tutorial-screen-second-round-glow");
  // 60 belongs to the fourth column, cells 15 to 19, and sits in its last cell.
  Daub(1, 19);
  StepFor(300ms);
  EXPECT_EQ(glows(), 0u);

  // The rest of the round, daubed as the balls come, with each bingo called as soon as it is there; but the first is
  // held back until its card's button glows.
  const auto buttonGlows = [](int card) {
    const auto button = Resolve<Game::GameUIMapper>()->GameScreenView()->CardViews[card]->CallBingoButton();
    const auto glows = Scene::Active()->Root()->GetComponentsInChildren<HighlightGlowComponent>();
    return std::ranges::any_of(glows, [&](const Ref<HighlightGlowComponent>& glow) {
      // A glow counts when it hangs directly under the card's button, so one on a cell isn't taken
      // for it.
      return glow->GetNode().Parent() == Ref<Node>(&button->GetNode());
    });
  };
  // Cards with a bingo that hasn't been called yet. The signal adds a card and the call below
  // removes it, so a card can come back with another bingo.
  std::set<int> callable;
  Round().CanMakeBingo.Subscribe(Services.get(), [&](int card, const std::vector<int>&) { callable.insert(card); });
  std::optional<int> heldCard;
  Seconds heldSince{};
  bool sawTheButtonGlow = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (int card = 0; card < 2; ++card) {
          for (int cell = 0; cell < Game::CellsPerCard; ++cell) {
            const auto& shown = Model().GetCard(card)->GetCell(cell);
            if (*shown->DaubState == Game::Domain::DaubState::Undaubed &&
                Model().IsDaubCorrectOnClient(*shown->Number)) {
              // Daubs through the service and not by tapping, and only cells that are open and
              // whose number the model accepts. That keeps wrong daubs out of the totals checked
              // at the end.
              Round().CellDaub(card, cell);
            }
          }
          // Whichever card first has a bingo is held, as the order depends on the round.
          if (!heldCard && callable.contains(card)) {
            heldCard = card;
            heldSince = Time::Now();
          }
          if (heldCard == card && !sawTheButtonGlow) {
            const Seconds held = Time::Now() - heldSince;
            // Before 9.5 seconds the button mustn't glow, and from 10.5 on it must. The second
            // between them is left unchecked, so the test doesn't hang on the exact frame.
            if (held < 9.5s) EXPECT_FALSE(buttonGlows(card));
            // Skips the call for this card, which keeps its bingo open. The loop goes on with the
            // other card, and daubing isn't held up either.
            if (held < 10.5s) continue;
            EXPECT_TRUE(buttonGlows(card));
            player.Screenshot("tutorial-screen-second-round-call-glow");
            sawTheButtonGlow = true;
          }
          // `erase` returns how many entries it removed, so a bingo is called once for each time
          // its card was entered. The held card gets here in the same pass in which its glow was
          // seen.
          if (callable.erase(card) > 0) Round().CallBingo(card);
        }
        return std::ranges::count(ftue->Steps, "009_secondgame_02_endGame") > 0;
      },
      300s, 500ms));
  // Guards against a round that ended without the held card ever reaching its check.
  ASSERT_TRUE(sawTheButtonGlow);
  StepFor(500ms);
  EXPECT_FALSE(buttonGlows(*heldCard));
  // The last step signal is the one for the end of the game, and it carries the round's totals.
  const auto ended = Json::Parse(ftue->StepSignals.back());
  // The power-up's own daubs are no hits of the player's.
  const auto hits = std::ranges::count_if(Model().DaubedCells.Items(), [](const Services::Game::DaubedCellInfo& daub) {
    // Leaves out the free centre, cell 12, and refused daubs too, so that `hits` is counted the
    // way the signal counts it.
    return !daub.IsFromPowerUp && daub.CellIndex != 12 && daub.Status == DaubedStatus::Success;
  });
  EXPECT_EQ(ended["CorrectDaubCount"].AsInteger(), hits);
  // Hits and misses add up to 21: with 18 hits, 3 would be reported as missed.
  EXPECT_EQ(ended["MissedCellsCount"].AsInteger(), 21 - hits);
  // The cell left alone and the held button have both glowed, yet the total is one.
  EXPECT_EQ(ended["HighlightCount"].AsInteger(), 1);
  EXPECT_EQ(ended["PowerUpsUsedCount"].AsInteger(), 3);
  EXPECT_GE(ended["PlayerRank"].AsInteger(), 1);
  EXPECT_EQ(ftue->Steps.front(), "009_secondgame_01_startGame");
  script->Dispose();
  EXPECT_EQ(Model().CountCards(), 2) << "the second round's script leaves the round to its results";
}

}  // namespace
}  // namespace Plumtide::Scenes::FTUE
