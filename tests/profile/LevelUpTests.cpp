/*
 * Sends level-up signals into the level-up managers and checks which pop-up comes on stage, what
 * rewards it lists and how often the gift is claimed. A signal waits until the gate is opened,
 * then the stage is stepped and the pop-up is read or tapped as a player would. Claims end in a
 * counting profile service, which gives no answer of its own, so a test sends the answer itself
 * where the next pop-up depends on it. One group of tests runs the default installer; the other
 * runs the PTD installer beside a live top bar. Views and shared services have to be in place
 * before a scene is entered.
 */
#include "framework/core/features/FeaturesConfig.h"
#include "game/rateus/PtdRateUsInstaller.h"
#include "platform/json/ConfigAsset.h"
#include "profile/levelup/LevelUpInstaller.h"
#include "profile/levelup/PTDLevelUpInstaller.h"
#include "profile/player/ProfileMessages.h"
#include "support/scene/TopBarServices.h"
#include "ui/SharedUiTest.h"
#include "ui/rateus/FeedbackWindow.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Generic::LevelUp::IPTDLevelUpManager;
using Plumtide::Scenes::Generic::LevelUp::PTDLevelUpInstaller;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentModel;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter;
using Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentView;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Generic;
using namespace CV::Framework::LevelUpUI;
using namespace CV::Framework::Profile;

// These ids are the first half of a reward pair, the amount being the second. The pop-up does not
// list rewards by id: coins (2) come first, then diamonds (6), then energy (5).
constexpr std::int64_t Coins = 2;
constexpr std::int64_t Energy = 5;
constexpr std::int64_t Diamonds = 6;

// Counts the claims and does nothing else. Since no LevelUpGiftClaimedSync follows by itself, a
// test can look at the time between a claim and its answer.
struct Gifts final : IProfileService {
  DESCRIBE_BASES(Gifts, IProfileService)
  void CheckNewLevel() override {}
  void ClaimLevelUpGift() override { ++Claims; }
  int Claims = 0;
};

class LevelUps : public SharedUiTest {
 protected:
  LevelUps() {
    LevelUp::RegisterLevelUpViews();
    Services->BindInstance(LoadConfigAsset<LevelUpUISettings>(LevelUpUISettings::AssetAddress));
    Services->BindInstance(gifts);
  }

  void Reach(int level, std::vector<LevelUpRewardData> rewards = {{Coins, 400}}) {
    Signals->Send(LevelUpSignal{.Parameters = {level, std::move(rewards)}});
  }

  /// Empty if no pop-up has come.
  std::string ShownLevel() {
    // Each call moves the stage on by a second, giving a pop-up time to come or go, so this is not
    // a plain read and two calls in a row cost two seconds.
    StepFor(1s);
    return player.Sees("levelUp") ? player.TextOf("levelUp/level") : "";
  }

  static void OpenGate() { Resolve<ILevelUpManager>()->SetPopUpAvailable(true); }

  std::shared_ptr<Gifts> gifts = std::make_shared<Gifts>();
};

TEST_F(LevelUps, TheyWaitForTheGateAndEachForTheAnswerToTheLastClaim) {
  Enter(DefaultLevelUpInstaller::InstallBindings);
  // The later coins replace the earlier ones rather than adding to them, so 400 is shown and not
  // 401; the reward with id 104 is left out. That gives "400 3 5".
  Reach(2, {{Coins, 1}, {Diamonds, 3}, {Coins, 400}, {Energy, 5}, {104, 9}});
  Reach(3);
  Reach(4);
  EXPECT_EQ(ShownLevel(), "");

  OpenGate();
  EXPECT_EQ(ShownLevel(), "2");
  EXPECT_EQ(player.TextOf("levelUp/rewards"), "400 3 5");
  player.Screenshot("level-up-plain");
  player.Tap("levelUp/claim");
  // Levels 3 and 4 are waiting and the gate has been opened, yet nothing follows until the claim
  // is answered.
  EXPECT_EQ(ShownLevel(), "");
  EXPECT_EQ(gifts->Claims, 1);

  Services->Resolve<IMessageSyncSender>()->Send(LevelUpGiftClaimedSync{});
  EXPECT_EQ(ShownLevel(), "3");
  // Clear drops the waiting level 4 but leaves the pop-up for 3 on stage, where it can still be
  // claimed. That claim is the second, and opening the gate again brings nothing.
  Resolve<LevelUpManager>()->Clear();
  player.Tap("levelUp/claim");
  OpenGate();
  EXPECT_EQ(ShownLevel(), "");
  EXPECT_EQ(gifts->Claims, 2);
}

TEST_F(LevelUps, WithUpdatesAllowedOnePopUpFollowsTheLatest) {
  Services->Resolve<LevelUpUISettings>()->IsUpdatePopupDuringOpenAllowed = true;
  Enter(DefaultLevelUpInstaller::InstallBindings);
  Reach(2);
  Reach(3);
  OpenGate();
  EXPECT_EQ(ShownLevel(), "3");

  // The open pop-up is updated in place. Level 4 arrives after 5 and does not take the number
  // back, but its rewards are the latest, so the pop-up reads 5 with 950.
  Reach(5, {{Coins, 900}});
  Reach(4, {{Coins, 950}});
  EXPECT_EQ(ShownLevel(), "5");
  EXPECT_EQ(player.TextOf("levelUp/rewards"), "950");
  player.Tap("levelUp/claim");
  OpenGate();
  EXPECT_EQ(ShownLevel(), "");
}

class LevelUpOverlay : public LevelUps {
 protected:
  LevelUpOverlay() {
    // With no features configured, ones that do not exist count as enabled. This is set before the
    // scene is entered, so the installer already finds it so.
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    Enter(PTDLevelUpInstaller::InstallBindings);
    const auto view = Show("TopBar {}", canvas)->GetComponent<TopBarComponentView>();
    bar = Resolve<Container>()->Create<TopBarComponentPresenter>(view, std::make_shared<TopBarComponentModel>());
    OpenGate();
  }

  // Declared before the presenter, so the services that the top bar uses exist when the
  // constructor body creates it and are still there when it is destroyed.
  TopBarServices services{*Services};
  std::shared_ptr<TopBarComponentPresenter> bar;
};

TEST_F(LevelUpOverlay, ItClaimsAtOnceAndTheRewardsFlyIntoTheTopBar) {
  Speak("de");
  Reach(128, {{Coins, 1'250'000}, {Diamonds, 3}, {Energy, 5}});
  StepFor(2s);
  // Nobody has tapped yet: the overlay claims by itself, and the tap at the end only closes it,
  // leaving the count at 1.
  EXPECT_EQ(gifts->Claims, 1);
  EXPECT_FALSE(bar->IsAnimating());

  services.Inventory->Amount(CurrencyType::Coins) = 1'250'000;
  services.Inventory->Amount(CurrencyType::Diamonds) = 3;
  services.Inventory->Amount(CurrencyType::Energy) = 5;
  // The inventory already holds the coins while the bar still shows 0. The bar catches up through
  // the animation and has the full 1'250'000 once that ends.
  EXPECT_EQ(bar->GetCurrencyCount(TopBarCurrencyType::Coins), 0);
  StepFor(1s);
  EXPECT_TRUE(bar->IsAnimating());
  EXPECT_FALSE(bar->IsManual());
  player.Screenshot("level-up-de");

  ASSERT_TRUE(StepUntil([&] { return !bar->IsAnimating(); }));
  EXPECT_EQ(bar->GetCurrencyCount(TopBarCurrencyType::Coins), 1'250'000);
  player.Tap("levelUp/claim");
  EXPECT_EQ(Resolve<IPTDLevelUpManager>()->State(), LevelUpPopUpState::None);
  EXPECT_EQ(gifts->Claims, 1);
}

TEST_F(LevelUpOverlay, AWindowThatComesBetweenDoesNotFreezeTheTopBar) {
  using CV::Framework::RateUs::FeedbackController;
  RateUsPopUp::RegisterRateUsViews();
  Registration().Register<FeedbackController>(&stage, [](Ref<Node> parent) {
    return Resolve<IResourceManager>()->InstantiateAsync<CV::Framework::RateUs::FeedbackView>("RateUs/Feedback",
                                                                                              parent);
  });
  Reach(2);
  StepFor(2s);
  player.Screenshot("level-up");
  // The feedback window opens over the level-up overlay and closes again before the tap.
  // Afterwards the bar must not be left in manual mode.
  const auto other = Windows().Open<FeedbackController>();
  StepFor(1s);
  player.Screenshot("feedback");
  other->Close();
  player.Tap("levelUp/claim");
  EXPECT_EQ(gifts->Claims, 2);
  EXPECT_FALSE(bar->IsManual());
}

}  // namespace
}  // namespace Testing
