#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/buildmode/ItemSwapMenuManager.h"
#include "clubhouse/factory/ClubhouseFactory.h"
#include "clubhouse/hud/ClubhouseHudPresenter.h"
#include "clubhouse/hud/HudInstaller.h"
#include "clubhouse/hud/NotificationMarkerComponent.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/config/user/UserConfigDelivery.h"
#include "framework/core/features/FeaturesConfig.h"
#include "game/announcement/GameAnnouncementService.h"
#include "missions/service/MissionService.h"
#include "missions/ui/MissionsUiContracts.h"
#include "profile/registration/IRegistrationBonusManager.h"
#include "services/helpdesk/HelpshiftService.h"
#include "social/friends/FriendListServiceModel.h"
#include "social/inbox/InboxFeatureConfig.h"
#include "social/inbox/InboxServiceModel.h"
#include "support/FakeDeliveries.h"
#include "support/FakeWorld.h"
#include "support/scene/TopBarServices.h"
#include "tutorial/onboarding/OnboardingInstaller.h"
#include "ui/SharedUiTest.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;
using CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryBoxClicked;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryOpeningFailed;
using Plumtide::Scenes::Clubhouse::Signals::FinishedShowingNewItems;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryItemsClicked;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryTruckSignal;
using Plumtide::Scenes::Clubhouse::Signals::VaultClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;

namespace FeaturesConfig = CV::Framework::FeaturesConfig;

using CV::Framework::NonExistentFeatureHandling;
using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Scenes::Clubhouse::Factory::ClubhouseFactory;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Components::ViewedNewNotificationsData;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;
using namespace Plumtide::Services::Clubhouse;
using enum CurrencyType;
using Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Status = ClaimClubhouseRewardStatusCode;
using Viewed = CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig<ViewedNewNotificationsData>;
using GamesPlayed =
    CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig<Services::Game::Domain::GamesPlayedData>;

/// The connection, the clubhouse and its rewards, as the HUD sees them.
struct Surroundings final : Services::Connection::IConnectionMonitorService,
                            IClubHouseService,
                            IClubhouseServiceModel,
                            ISectionRewardService,
                            Services::GameAnnouncement::IGameAnnouncementService {
  // IClubhouseServiceModel is a base but is not listed here; Model() hands it out instead, as this
  // same object.
  DESCRIBE_BASES(Surroundings, IConnectionMonitorService, IClubHouseService, ISectionRewardService,
                 IGameAnnouncementService)

  const ReactiveProperty<bool>& IsConnectedAndLoggedIn() const override { return IsConnected; }
  const ReactiveProperty<bool>& IsLostConnection() const override { return IsLost; }
  const ReactiveProperty<int>& AveragePing() const override { return Ping; }
  // Shares its property with the average ping, so changing Ping moves both.
  const ReactiveProperty<int>& SecondsSinceLastPing() const override { return Ping; }

  bool IsFriendClubhouse() const override { return false; }
  bool IsInitialized() const override { return true; }
  const IClubhouseServiceModel& Model() const override { return *this; }
  Task<bool> NotifyItemSwapped(int, const ClubItemEntity&) override { co_return false; }
  Task<bool> NotifyItemRemoved(int, const ClubItemEntity&) override { co_return false; }
  // Notes the section's type and never calls the callback, so a build stays unanswered for the
  // whole test.
  void BuildSection(const PtdSectionData& data, Callback<void(bool)>) override { Built.push_back(data.Type); }

  const SectionMap& SectionEntities() const override { return Sections; }
  std::shared_ptr<PtdSectionEntity> FindSection(int) const override { return nullptr; }
  std::shared_ptr<PtdSectionEntity> FindSectionOfRecord(std::int64_t) const override { return nullptr; }
  std::shared_ptr<ItemSpotEntity> GetItemSpotForItem(int, int) const override { return nullptr; }
  std::shared_ptr<ItemSpotEntity> FindItemSpotWithItemInstance(std::int64_t) const override { return nullptr; }

  // Keeps the latest callback and sends no answer. A test plays the server by calling Answer,
  // which is empty until a claim has got this far. Claims counts what the HUD let through, not how
  // often the reward was tapped.
  void ClaimSectionReward(std::shared_ptr<SectionRewardData>, ClaimCallback onFinished) override {
    ++Claims;
    Answer = std::move(onFinished);
  }

  // Due until it has been shown once: the HUD's call to IncrementShowsCount turns this false for
  // the rest of the test.
  bool IsNeedToShow() const override { return AnnouncementDue && Shows == 0; }
  void IncrementShowsCount() override { ++Shows; }

  ReactiveProperty<bool> IsConnected{true};
  ReactiveProperty<bool> IsLost;
  ReactiveProperty<int> Ping;
  SectionMap Sections;
  std::vector<int> Built;
  int Claims = 0;
  ClaimCallback Answer;
  bool AnnouncementDue = false;
  int Shows = 0;
};

/// Counts the missions pop-ups that the HUD asks for.
struct MissionManagerStandIn final : Object, CV::Framework::Missions::Core::UI::IMissionManager {
  DESCRIBE_BASES(MissionManagerStandIn, IMissionManager)

  std::shared_ptr<IWindowController> OpenMissionsPopUp() override {
    ++Opened;
    // No window is made, so the caller gets a null controller and the test goes by the count.
    return nullptr;
  }
  void CloseMissionsPopUp() override {}
  std::shared_ptr<IWindowController> OpenGiveUpPopUp(
      std::shared_ptr<CV::Framework::Missions::Core::UI::GiveUpPopupParameters>) override {
    return nullptr;
  }
  void CloseGiveUpPopUp() override {}

  int Opened = 0;
};

/// Opens nothing, and remembers what it was asked for.
class HelpDeskRecorder final : public CV::Framework::Helpshift::IHelpshiftService {
 public:
  DESCRIBE_BASES(HelpDeskRecorder, IHelpshiftService)

  void ShowConversation(std::optional<std::string> configName) override { Shown.push_back(configName.value_or("")); }
  void ShowFAQs(std::optional<std::string>) override {}
  void ClearAnonymousUserOnLogin(bool) override {}
  void Login(std::int64_t, std::optional<std::string>, std::optional<std::string>, bool) override {}
  void Logout() override {}
  void LeaveBreadCrumb(const std::string&) override {}
  void ClearBreadCrumbs() override {}
  void SetLanguage(const std::string&) override {}

  // A conversation asked for without a config name is kept as an empty string, so each call leaves
  // an entry.
  std::vector<std::string> Shown;
};

/// A registration bonus waiting to be had, which counts the pop-ups that the HUD asks for.
struct RegistrationBonusStandIn final : Object, CV::Framework::RegistrationBonus::IPTDRegistrationBonusManager {
  DESCRIBE_BASES(RegistrationBonusStandIn, IPTDRegistrationBonusManager)

  void ShowCompleteProfilePopup(
      std::shared_ptr<CV::Framework::RegistrationBonus::ICompleteProfilePopupParameters>) override {}
  void ShowVerifyEmailPopup(std::shared_ptr<CV::Framework::RegistrationBonus::IVerifyEmailPopupParameters>) override {}
  const ReactiveProperty<CV::Framework::RegistrationBonus::FTRBState>& State() const override { return Current; }
  void ShowRegistrationBonusPopup() override { ++Shown; }

  // In the Start state the HUD offers its registration button; a test sets Completed to see it go.
  ReactiveProperty<CV::Framework::RegistrationBonus::FTRBState> Current{
      CV::Framework::RegistrationBonus::FTRBState::Start};
  int Shown = 0;
};

/// Every kind of mail is on.
struct AllMailsOn final : Object, CV::Framework::Inbox::IInboxFeatureConfig {
  DESCRIBE_BASES(AllMailsOn, IInboxFeatureConfig)

  bool InboxEnabled() const override { return true; }
  bool NonRewardMailsEnabled() const override { return true; }
  bool RewardMailsEnabled() const override { return true; }
};

class Hud : public SharedUiTest {
 protected:
  // The number of rounds is a constructor argument because this constructor already opens the HUD;
  // a test body would set it too late for that.
  explicit Hud(int roundsPlayed = 0) {
    // No features are configured, and one that is not found counts as enabled, so nothing under
    // test is switched off by a missing entry.
    FeaturesConfig::Init({}, NonExistentFeatureHandling::Enabled);
    RegisterHudViews();
    Plumtide::Scenes::Onboarding::RegisterOnboardingViews();
    Services->Bind<Surroundings>();
    Services->BindInstance(deliveries);
    Services->Bind<CV::Framework::Inbox::InboxServiceModel>();
    Services->Bind<AllMailsOn>();
    Services->Bind<CV::Framework::FriendList::FriendListServiceModel>();
    Services->Bind<UserConfigModel>();
    Services->Bind<DirectUserConfigMessageTransmitter>();
    Services->Bind<Viewed>();
    Services->Bind<GamesPlayed>();
    // Written before the scene is entered, so the HUD finds the number in place when it opens.
    Services->Resolve<GamesPlayed>()->Data().AmountOfGamesPlayed = roundsPlayed;
    Services->Bind<CV::Framework::Missions::Core::DailyMissionServiceModel>();
    Services->BindInstance(helpDesk);
    Services->BindInstance(registrationBonus);
    Services->Bind<CV::Framework::Helpshift::Models::HelpshiftServiceModel>();
    Services->Bind<CV::Framework::Helpshift::Configs::HelpshiftMainConfig>();
    // Without experience the player is below level 2, which the lock tests rely on. 120 points are
    // enough to reach it.
    services.SetExperiencePoints(0);
    Held(Coins) = 1000;
    Enter([](Container& scene) {
      Scenes::Generic::UI::Inventory::InstallInventoryPopUp(scene);
      InstallClubhouseHud(scene);
      InstallHudWindows(scene);
      scene.Bind<ClubhouseFactory>();
      scene.Bind<MissionManagerStandIn>();
    });
    world = Resolve<Surroundings>();
    OpenOwnClubhouseHud(Windows());
    player.WaitFor("clubhouseHud/play");
    hud = Resolve<ClubhouseHudPresenter>();
    // Gives the HUD half a second after its play button has appeared, so tests do not begin in the
    // middle of its opening.
    StepFor(500ms);
  }

  // Member initialisers run before the constructor's body, although they stand below it, so the
  // body can bind this object and the test can still read it afterwards.
  std::shared_ptr<HelpDeskRecorder> helpDesk = std::make_shared<HelpDeskRecorder>();
  std::shared_ptr<RegistrationBonusStandIn> registrationBonus = std::make_shared<RegistrationBonusStandIn>();

  ReactiveProperty<std::int64_t>& Held(CurrencyType currency) { return services.Inventory->Amount(currency); }
  // What the top bar displays, as opposed to Held, which is the true amount. The two differ while
  // the bar is held back: after a claim it can still show 1000 when 1040 are held.
  std::int64_t Shown(CurrencyType currency) const {
    return hud->TopBarPresenter()->GetCurrencyCount(Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency(currency));
  }

  // The entity takes the player's level as a live property, so a section's lock can open later
  // without a new entity. A level of 0 asks nothing of the player.
  std::shared_ptr<PtdSectionEntity> Section(int type, int level, std::vector<CurrencyData> costs) {
    auto data = std::make_shared<PtdSectionData>();
    data->Type = type;
    data->LevelRequirement = level;
    data->Costs = std::move(costs);
    return Make<PtdSectionEntity>(data, services.Profile->Level(), *services.Inventory);
  }

  // Calls the presenter as a tap on a section's reward would. The starting point of the flight is
  // given as a function tied to the stage, and the optional action runs as particles are emitted.
  void Claim(Action onParticleEmit = {}) {
    hud->OnSectionRewardComponentClicked(std::make_shared<SectionRewardData>(91, 1, 9),
                                         {&stage, [] { return Vector2{640, 360}; }}, std::move(onParticleEmit));
  }

  // Waits for the toast instead of looking once, so it can be called right after the action that
  // brings the toast up.
  std::string ToastText() const { return player.WaitFor("errorToast")->GetComponentInChildren<Label>()->Text(); }

  TopBarServices services{*Services};
  std::shared_ptr<FakeDeliveries> deliveries = std::make_shared<FakeDeliveries>();
  std::shared_ptr<Surroundings> world;
  std::shared_ptr<ClubhouseHudPresenter> hud;
};

TEST_F(Hud, ARewardFliesOnceItsBalancesHaveComeAndNeverHoldsTheBarForEver) {
  const auto& collected = Record<Scenes::Clubhouse::Signals::ClubhouseSectionRewardCollected>();
  int punches = 0;
  Claim({&stage, [&] { ++punches; }});
  EXPECT_TRUE(hud->IsClaimPending());
  // A second tap while the first claim is pending goes no further, so the count below stays at 1.
  Claim();
  EXPECT_EQ(world->Claims, 1);

  // Diamonds that did not change and a currency that the server never sends are not waited for long.
  world->Answer(Status::Success, 9, SectionReward{{{Coins, 40}, {Diamonds, 0}, {Wine, 3}, {None, 5}}, 0});
  // The claim is over as soon as the answer is in; the top bar is held longer, until the balances
  // have come or the wait has ended.
  EXPECT_FALSE(hud->IsClaimPending());
  StepFor(1s);
  Held(Coins) = 1040;
  StepFor(1s);
  EXPECT_EQ(Shown(Coins), 1000) << "held until every balance has come or the wait has ended";
  // Nothing but the coins arrives in this test, so it is the limit that ends the wait. The three
  // seconds on top leave time for the flight.
  ASSERT_TRUE(StepUntil([&] { return !hud->TopBarPresenter()->IsManual() && !hud->TopBarPresenter()->IsAnimating(); },
                        ClubhouseHudPresenter::BalanceWaitLimit + 3s));
  EXPECT_EQ(Shown(Coins), 1040);
  EXPECT_GT(punches, 0);
  EXPECT_EQ(collected.size(), 1u);
}

TEST_F(Hud, AFailedClaimSaysWhyAndGivesTheBarBack) {
  // A status without a name is shown by its number, so the toast for the second case ends in 7.
  const std::pair<Status, const char*> cases[]{{Status::Unknown, "Error claiming reward:\nUnknown"},
                                               {static_cast<Status>(7), "Error claiming reward:\n7"}};
  for (const auto& [status, toast] : cases) {
    ExpectError("Error claiming clubhouse reward with status code");
    Claim();
    world->Answer(status, 0, std::nullopt);
    EXPECT_EQ(ToastText(), toast);
    EXPECT_FALSE(hud->TopBarPresenter()->IsManual());
    // Lets the toast go before the next case; toasts are found by name, and the old text would be
    // read again.
    StepFor(6s);
  }
  // Success without a reward counts as an error too, with a log line and a toast of its own.
  ExpectError("Reward from claiming clubhouse reward is null");
  Claim();
  world->Answer(Status::Success, 0, std::nullopt);
  EXPECT_EQ(ToastText(), "This reward came back empty.");
}

TEST_F(Hud, ARewardIsNotClaimedWhileRewardsAreOffOrOffline) {
  // Exclusive or with All, which holds the flag, takes just that one feature out.
  hud->SetClubhouseInteractable(ClubhouseFeatures::All ^ ClubhouseFeatures::ClubhouseRewards);
  Claim();
  // The bar is put into manual mode for a claim that goes ahead, so its being free shows that the
  // tap was dropped early.
  EXPECT_FALSE(hud->TopBarPresenter()->IsManual());
  hud->SetClubhouseInteractable(ClubhouseFeatures::All);
  world->IsConnected = false;
  Claim();
  EXPECT_EQ(world->Claims, 0);
  // Offline, the player is told why nothing happens, and neither of the two taps has reached the
  // service.
  EXPECT_EQ(ToastText(), "No connection right now");
}

TEST_F(Hud, ALockAboveThePlayersLevelSaysWhichLevelItNeeds) {
  // With unlocking off, a tap on the lock brings no tooltip. The same call is made again below
  // with all features on, so the flag is the one thing that differs.
  hud->SetClubhouseInteractable(ClubhouseFeatures::All ^ ClubhouseFeatures::SectionUnlocking);
  hud->OnSectionLockClicked(Section(10, 2, {}), {640, 360});
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("tooltip"));

  hud->SetClubhouseInteractable(ClubhouseFeatures::All);
  hud->OnSectionLockClicked(Section(10, 2, {}), {640, 360});
  EXPECT_EQ(player.TextOf("tooltip"), "Reach level 2 to build this!");
  // The level is checked before the costs: the dialog does not open, even for a section that costs
  // nothing.
  EXPECT_FALSE(player.Sees("sectionUnlockDialog"));
}

TEST_F(Hud, TheUnlockDialogListsTheItemsAndBuildsOnceEveryCostIsMet) {
  const auto item = [](std::int64_t id, const char* asset) {
    auto data = std::make_shared<ClubItemData>();
    data->Id = id;
    data->AssetName = asset;
    return std::make_shared<ClubItemEntity>(data, id, ClubItemState::Unlocked);
  };
  const auto board = item(1, "Lounge/c_lounge_sofa_01"), lamp = item(2, "Lounge/c_lounge_lamp_01");
  // Four entries but two different items: the dialog groups them into one row for the board with a
  // count of 3 and one for the lamp with x1.
  services.Inventory->ForSection = {board, lamp, board, board};
  // One plank short of the price of 2. The 1000 coins cover the other cost of 900, so the planks
  // alone keep the build button off.
  Held(TimberPlanks) = 1;
  hud->TryOpenSectionUnlockDialog(Section(10, 0, {{Coins, 900}, {TimberPlanks, 2}}), {640, 360});
  player.WaitFor("sectionUnlockDialog");
  StepFor(600ms);
  const auto entries = player.Find("items")->GetComponentsInChildren<SectionUnlockDialogItemView>();
  // Has to stop the test when it fails, since the rows are reached by index below.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Model.second, 3);
  EXPECT_EQ(entries[1]->GetNode().GetComponentInChildren<Label>()->Text(), "x1");
  EXPECT_FALSE(hud->CurrentSectionDialog()->DialogView()->BuildButton()->IsInteractable());
  EXPECT_EQ(player.TextOf("cost2/amount"), "1/2");
  // The section has two costs, so the third cost row stays hidden.
  EXPECT_FALSE(player.Sees("cost3"));
  // While the dialog is open the top bar shows the currencies of the costs, in the order of the
  // costs.
  EXPECT_THAT(hud->TopBarPresenter()->CurrentShownCurrencies(), testing::ElementsAre(Coins, TimberPlanks));

  // The balance changes under the open dialog and nothing else is called, so the button has to
  // follow it by itself for the tap to work.
  Held(TimberPlanks) = 2;
  player.Screenshot("section-unlock");
  player.Tap("sectionUnlockDialog/build");
  player.WaitUntilGone("sectionUnlockDialog");
  EXPECT_THAT(world->Built, testing::ElementsAre(10));
}

TEST_F(Hud, ADistrictIsOfferedWithTheTownsWords) {
  Speak("de");
  // Type 101 is a district of the town, unlike section 10 above. It costs 1200 against 1000 coins
  // held, so the button says what it would do but cannot be pressed.
  hud->TryOpenSectionUnlockDialog(Section(101, 0, {{Coins, 1200}}), {640, 360});
  player.WaitFor("sectionUnlockDialog");
  StepFor(600ms);
  EXPECT_EQ(hud->CurrentSectionDialog()->DialogView()->BuildText()->Text(), "Freischalten");
  EXPECT_TRUE(player.Sees("sectionUnlockDialog/noItems"));
  EXPECT_FALSE(hud->CurrentSectionDialog()->DialogView()->BuildButton()->IsInteractable());
  player.Screenshot("district-unlock-de");
}

// One round played before the HUD opens is the state in which the catalog button glows; the plain
// fixture has none.
struct HudAfterTheFirstRound : Hud {
  HudAfterTheFirstRound() : Hud(1) {}
};

TEST_F(HudAfterTheFirstRound, TheCatalogButtonGlowsUntilItIsTapped) {
  const Ref<Node> button = player.WaitFor("clubhouseHud/catalog");
  ASSERT_TRUE(button->GetComponentInChildren<Scenes::FTUE::Components::HighlightGlowComponent>());
  // Offline, so that the tap opens nothing here: the glow goes all the same.
  world->IsConnected = false;
  player.Tap("clubhouseHud/catalog");
  StepFor(500ms);
  EXPECT_FALSE(button->GetComponentInChildren<Scenes::FTUE::Components::HighlightGlowComponent>());
  // The tap is also noted in the stored data, not just on the button.
  EXPECT_TRUE(Services->Resolve<GamesPlayed>()->Data().HasDoneCatalogOnBoarding);
}

TEST_F(Hud, TheCatalogButtonDoesNotGlowBeforeTheFirstRound) {
  EXPECT_FALSE(player.WaitFor("clubhouseHud/catalog")
                   ->GetComponentInChildren<Scenes::FTUE::Components::HighlightGlowComponent>());
}

TEST_F(Hud, TheMailMarkerLightsForANewMailButNotForADelivery) {
  using CV::Framework::Inbox::InboxMail;
  auto& inbox = *Services->Resolve<CV::Framework::Inbox::InboxServiceModel>();
  // Delivers a mail and returns the state of the marker right afterwards. The mail is in the model
  // before the signal goes out, so a listener that looks at the inbox on the signal finds it
  // there.
  const auto arrive = [&](std::int64_t id, std::string headline) {
    auto mail = std::make_shared<InboxMail>();
    mail->Id = id;
    mail->Headline = std::move(headline);
    inbox.Add(mail);
    Signals->Send(CV::Framework::Inbox::AddMailSignal{.Mail = mail});
    return *hud->HudModel().HasNewMail;
  };
  // A mail without a headline is the kind that stands for a delivery, and it does not light the
  // marker.
  EXPECT_FALSE(arrive(1, ""));
  EXPECT_TRUE(arrive(2, "A gift from Ann"));
  hud->MarkMailsAsViewed();
  EXPECT_FALSE(*hud->HudModel().HasNewMail);
  // Mail 1 is not among the viewed ids, although it is in the inbox. Mail 3 is not on the list
  // either, and having a headline it lights the marker again.
  EXPECT_THAT(Services->Resolve<Viewed>()->Data().LastViewedMailIds, testing::ElementsAre(2));
  EXPECT_TRUE(arrive(3, "Your prize"));
}

TEST_F(Hud, TheMissionsMarkerLightsForANewMissionOrAnUncollectedRewardAndTheButtonOpensThem) {
  namespace Core = CV::Framework::Missions::Core;
  auto& missions = *Services->Resolve<Core::DailyMissionServiceModel>();
  const auto group = std::make_shared<Core::MissionGroupData>(1, Core::MissionsGroupType::Daily, 0);
  const auto mission = std::make_shared<Core::MissionData>();
  mission->SetIdentifier(7);
  mission->SetObjective(3);
  // Progress 3 of an objective of 3: the mission is complete and its reward is not collected yet,
  // so it can light the marker both as new and as unclaimed.
  mission->Progress().SetAndForceNotify(3);
  group->AddMissionDataToList(mission);
  missions.MissionGroupDataList().push_back(group);
  // Sent after the group is in the list, so the HUD finds the mission when it looks on the signal.
  Signals->Send(Core::MissionGroupsUpdatedSignal{.MissionsGroupType = Core::MissionsGroupType::Daily});
  EXPECT_TRUE(*hud->HudModel().HasNewMissions);

  player.Tap("clubhouseHud/missions");
  EXPECT_EQ(Resolve<MissionManagerStandIn>()->Opened, 1);
  // The tap on the button is also what marks mission 7 as seen.
  EXPECT_THAT(Services->Resolve<Viewed>()->Data().LastViewedMissionIds, testing::ElementsAre(7));
  // Seen, but its reward still waits.
  missions.UpdateUnclaimedRewardCount();
  EXPECT_TRUE(*hud->HudModel().HasNewMissions);
  // Set before the count is taken anew. With the mission seen and its reward collected, neither
  // reason for the marker is left.
  mission->IsCollected() = true;
  missions.UpdateUnclaimedRewardCount();
  EXPECT_FALSE(*hud->HudModel().HasNewMissions);
}

TEST_F(Hud, TheFriendsMarkerCountsRequestsFirstAndThenWhoIsOnline) {
  using namespace CV::Framework::Friends;
  auto& friends = *Services->Resolve<CV::Framework::FriendList::FriendListServiceModel>();
  // Adds a friend who is online or not, or a request. Outgoing marks one that the player has sent,
  // and it is false unless given.
  const auto add = [&](int id, FriendStatus status, bool online, bool outgoing = false) {
    auto user = std::make_shared<User>("F" + std::to_string(id), id);
    user->IsOnline = online;
    user->Outgoing = outgoing;
    user->FriendStatus = status;
    friends.AddFriend(user);
  };
  for (const int id : {1, 2, 3}) add(id, FriendStatus::Confirmed, true);
  // Confirmed but offline, so the count below stays at 3.
  add(4, FriendStatus::Confirmed, false);
  add(5, FriendStatus::AwaitsConfirm, false, true);
  EXPECT_FALSE(*hud->HudModel().HasNewFriendRequests) << "an outgoing request";
  EXPECT_EQ(*hud->HudModel().OnlineFriendsAmount, 3);
  // This request was not sent by the player, so it lights the marker where the outgoing one did
  // not.
  add(6, FriendStatus::AwaitsConfirmSecondTime, false);
  EXPECT_TRUE(*hud->HudModel().HasNewFriendRequests);
  // Taking the one incoming request away is enough to put the marker out; the outgoing one is
  // still there.
  friends.RemoveFriend(6);
  EXPECT_FALSE(*hud->HudModel().HasNewFriendRequests);
}

TEST_F(Hud, AMarkerShowsItsTextAndHidesWithoutOne) {
  const auto marker = Show(R"(Item {
    View { type: "NotificationMarkerComponent"; property Item markerHolder: badge; property Item markerText: badge.label }
    Badge { id: badge; objectName: "badge"; visible: false }
  })",
                           canvas)
                          ->GetComponent<NotificationMarkerComponent>();
  StepFrames(1);
  marker->ApplyModel("12");
  EXPECT_EQ(player.TextOf("badge"), "12");
  // An empty text and no text at all are treated alike: both hide the badge.
  for (const std::optional<std::string>& none : {std::optional<std::string>(""), std::optional<std::string>()}) {
    marker->ApplyModel(none);
    EXPECT_FALSE(player.Sees("badge"));
  }
}

TEST_F(Hud, ALockFollowsTheLevelAndTheBoxCountsEachBumpOnce) {
  const auto lock = Show(R"(Item {
    View { type: "ClubhouseSectionLockedComponent" }
    Label { id: levelRequiredText; objectName: "level" }
    StateAnimator { id: lockAnimator; parameters: ({ isLocked: false }); Clip { name: "Idle" } Clip { name: "Open"; trigger: "open" } }
  })",
                         canvas)
                        ->GetComponent<ClubhouseSectionLockedComponent>();
  const auto section = Section(10, 2, {});
  lock->ApplyModel(section);
  EXPECT_EQ(player.TextOf("level"), "2");
  const auto& animator = *lock->GetNode().GetComponentInChildren<Animator>();
  EXPECT_TRUE(animator.GetBool("isLocked"));
  // Reaching level 2 opens the lock without a second ApplyModel, since the component follows the
  // section as the level changes.
  services.SetExperiencePoints(120);
  EXPECT_FALSE(animator.GetBool("isLocked"));

  const auto box = Show(R"(Item {
    View { type: "ClubhouseEmptySectionBox" }
    Item { id: scaleTransform; objectName: "scale"; width: 100; height: 100 }
    Item { id: itemCounterTransform; Label { id: unplacedItemCountText; objectName: "count" } }
    Item { id: centerTransform }
    Collider { id: collider; width: 100; height: 100 }
  })",
                        canvas)
                       ->GetComponent<ClubhouseEmptySectionBox>();
  StepFrames(1);
  const Node& scaled = *box->GetNode().Find("scale");
  // The box starts at scale 0 and grows to 1 when it is made visible.
  EXPECT_EQ(scaled.Scale().X, 0);
  box->SetVisible(true);
  StepFor(300ms);
  // Asking again for what is already so must not start the animation over.
  box->SetVisible(true);
  StepFor(300ms);
  EXPECT_NEAR(scaled.Scale().X, 1, 0.01) << "played once, to its end";
  // The count is set to 2 and bumped three times without a frame between, which makes 5.
  box->SetCount(2);
  for (int bump = 0; bump < 3; ++bump) box->IncrementCount();
  StepFor(300ms);
  EXPECT_EQ(player.TextOf("count"), "5");
  // Three bumps on top of each other must still end at exactly 1; what each adds to the scale may
  // not pile up.
  EXPECT_EQ(scaled.Scale().X, 1);

  // The box of a section that is not built offers to build it.
  box->SetSectionEntity(section);
  box->SetVisible(true);
  const Collider& area = *box->GetNode().GetComponentInChildren<Collider>();
  EXPECT_TRUE(area.IsEnabled());
  hud->OnEmptySectionBoxClicked(*box);
  player.WaitFor("sectionUnlockDialog");

  // That of a built one takes its tap while it shows, for build mode, and none while hidden.
  const auto built = Section(11, 0, {});
  // The helper makes a section that is not built, so this one is unlocked by hand before the box
  // gets it.
  built->SetIsUnlocked(true, nullptr);
  box->SetSectionEntity(built);
  box->SetVisible(true);
  EXPECT_TRUE(area.IsEnabled());
  // Hiding takes the tap area away at once, without waiting for an animation, and showing brings
  // it back just as directly.
  box->SetVisible(false);
  EXPECT_FALSE(area.IsEnabled());
  box->SetVisible(true);
  EXPECT_TRUE(area.IsEnabled());
}

TEST_F(Hud, SparklesRiseFromTheSpritesShape) {
  const auto effect = Show(R"(Item {
    anchors.fill: parent
    View { type: "SpriteParticleEmitterEffect"; property var particleSystems: [sparkles] }
    Particles { id: sparkles; width: 10; height: 10; speed: Qt.point(0, 0) }
    Picture { id: sprite; objectName: "sprite"; x: 300; y: 200; width: 400; height: 160; source: "Icons/star" }
  })",
                           canvas)
                          ->GetComponent<SpriteParticleEmitterEffect>();
  StepFrames(1);
  const Image& sprite = *player.Find("sprite")->GetComponent<Image>();
  effect->SetEmittingSpriteRenderer(sprite);
  const Ref<ParticleSystem> sparkles = effect->GetNode().GetComponentInChildren<ParticleSystem>();
  // The particles have no speed, so they stay where they appear and their positions show where
  // they were emitted.
  sparkles->Emit(50);
  const Rect area = sprite.GetNode().ScreenRect();
  // Positions are turned into screen coordinates because the emitter itself is just 10 by 10 and
  // stands elsewhere; the sprite's rectangle of 400 by 160 is what they have to fall into.
  for (const Particle& particle : sparkles->Particles()) {
    EXPECT_TRUE(area.Contains(sparkles->GetNode().WorldToScreen(particle.Position)));
  }

  // It emits for its while, and goes with its last sparkle.
  StepFor(900ms);
  // After 0.9 s the effect is still there. The reference turns false once the effect is gone,
  // which is what the last step waits for.
  ASSERT_TRUE(effect);
  EXPECT_TRUE(StepUntil([&] { return !effect; }, 10s));
}

TEST_F(Hud, TheAnnouncementWaitsThreeSecondsAfterTheFirstLoad) {
  world->AnnouncementDue = true;
  Signals->Send(ClubhouseLoadedSignal{});
  StepFor(2s);
  // A second load after 2 s must not start the wait over. The announcement is still away at 2.9 s
  // and has to be there by 3.2 s; counted from this signal it would come at 5 s.
  Signals->Send(ClubhouseLoadedSignal{});
  StepFor(900ms);
  EXPECT_FALSE(player.Sees("gameAnnouncement"));
  player.WaitFor("gameAnnouncement", 300ms);
  EXPECT_EQ(world->Shows, 1);
  EXPECT_EQ(player.TextOf("gameAnnouncement/description"),
            "The seaside clubhouse has a fresh coat of paint! Build its "
            "rooms, furnish them in three styles, and visit your friends "
            "to see theirs.");
  // Goes past the 5 s at which the second load's own wait would end, so a second showing would be
  // counted by now.
  StepFor(3s);
  EXPECT_EQ(world->Shows, 1);
}

TEST_F(Hud, TheBottomBarHidesWhileAnotherWindowIsOnTop) {
  EXPECT_TRUE(*hud->HudModel().IsBottomBarVisible);
  player.Tap("clubhouseHud/inventory");
  // The model changes first and the bar slides after it, so the position is checked half a second
  // later.
  ASSERT_TRUE(StepUntil([&] { return !*hud->HudModel().IsBottomBarVisible; }));
  StepFor(500ms);
  // Y grows upwards on the screen, so a top edge below 0 means that the whole button is out of
  // sight.
  EXPECT_LT(player.Find("clubhouseHud/play")->ScreenRect().Max().Y, 0) << "slid off the screen";
  Windows().CloseWindows(WindowLayer::PopUp);
  ASSERT_TRUE(StepUntil([&] { return *hud->HudModel().IsBottomBarVisible; }));
}

TEST_F(Hud, TheRegistrationButtonOpensItsBonusOnlyWhileThePlayerIsSignedIn) {
  ASSERT_TRUE(player.Sees("clubhouseHud/registration"));
  world->IsConnected = false;
  // The button stays on the screen while offline, but tapping it opens nothing.
  player.Tap("clubhouseHud/registration");
  StepFor(500ms);
  EXPECT_EQ(registrationBonus->Shown, 0);
  world->IsConnected = true;
  player.Tap("clubhouseHud/registration");
  StepFor(500ms);
  EXPECT_EQ(registrationBonus->Shown, 1);

  // A completed bonus takes the button away, although the player is still signed in.
  registrationBonus->Current = CV::Framework::RegistrationBonus::FTRBState::Completed;
  StepFor(500ms);
  EXPECT_FALSE(player.Sees("clubhouseHud/registration"));
}

TEST_F(Hud, FeaturesNarrowedBeforeAConnectionLossAreGivenBack) {
  hud->SetClubhouseInteractable(ClubhouseFeatures::CameraMovement);
  world->IsLost = true;
  // While the connection is lost, this None does not last: two frames later the features are back
  // to the camera movement set before the loss.
  hud->SetClubhouseInteractable(ClubhouseFeatures::None);
  StepFrames(2);
  EXPECT_EQ(*hud->EnabledClubhouseFeatures(), ClubhouseFeatures::CameraMovement);
  world->IsLost = false;
  // With the connection back, a call takes effect as usual, and the earlier narrowing does not
  // return.
  hud->SetClubhouseInteractable(ClubhouseFeatures::All);
  StepFrames(2);
  EXPECT_EQ(*hud->EnabledClubhouseFeatures(), ClubhouseFeatures::All);
}

/// The HUD over a world for deliveries, whose box and vault stand nowhere in particular.
class HudOverDeliveries : public Hud {
 protected:
  // Runs after the constructor of Hud, so the scene is already entered and the HUD open when the
  // world and the swap menu join the container.
  HudOverDeliveries() {
    Scene::Active()->GetContainer()->BindInstance(map);
    Scene::Active()->GetContainer()->Bind<ItemSwapMenuManager>();
  }

  // The pieces differ in nothing but their section, which is all that the ordering test looks at.
  static std::shared_ptr<ClubItemData> Piece(int section) {
    auto item = std::make_shared<ClubItemData>();
    item->AssetName = "BingoHall/c_bingo_caller_01";
    item->SectionType = section;
    return item;
  }
  Scenes::Generic::UI::TopBar::TopBarComponentPresenter& TopBar() const { return *hud->TopBarPresenter(); }
  // What an opening takes from the player and has to give back: the features, the bottom bar and
  // the top bar's own counting. The button for the bag in the top bar is not covered and is
  // checked apart.
  bool HandedBack() const {
    return *hud->EnabledClubhouseFeatures() == ClubhouseFeatures::All && *hud->HudModel().IsBottomBarVisible &&
           !TopBar().IsManual();
  }

  std::shared_ptr<FakeWorld> map = Make<FakeWorld>();
};

TEST_F(HudOverDeliveries, AnOpeningThatFailsGivesBackTheFeaturesTheBarsAndTheTopBar) {
  Signals->SendEmpty<ShowDeliveryTruckSignal>();
  // The features and the bottom bar are checked two frames after the signal, here as well as after
  // the failure.
  StepFrames(2);
  EXPECT_EQ(*hud->EnabledClubhouseFeatures(), ClubhouseFeatures::None);
  EXPECT_FALSE(*hud->HudModel().IsBottomBarVisible);
  EXPECT_FALSE(player.Find("topBar/inventory")->GetComponent<Button>()->IsInteractable());
  // The truck has already taken the features and the bottom bar; the tap on the box also holds the
  // top bar and closes the world to other events.
  Signals->SendEmpty<DeliveryBoxClicked>();
  EXPECT_TRUE(TopBar().IsManual());
  EXPECT_FALSE(map->IsEventAvailable());

  Signals->SendEmpty<DeliveryOpeningFailed>();
  StepFrames(2);
  EXPECT_TRUE(HandedBack());
  EXPECT_TRUE(player.Find("topBar/inventory")->GetComponent<Button>()->IsInteractable());
  // A window over the HUD keeps the bottom bar away as ever.
  player.Tap("clubhouseHud/inventory");
  ASSERT_TRUE(StepUntil([&] { return !*hud->HudModel().IsBottomBarVisible; }));
}

TEST_F(HudOverDeliveries, ABoxShowsThirtyOfFortyItemsBySectionThenHandsThemToBuildMode) {
  const auto& finished = Record<FinishedShowingNewItems>();
  const auto& cleared = Record<ShowDeliveryItemsClicked>();
  Signals->SendEmpty<DeliveryBoxClicked>();
  // Raised after the tap on the box, when the top bar is already held, so it goes on showing 1000
  // until the coins fly in.
  Held(Coins) = 1200;
  Services::Clubhouse::Delivery::DeliveryOpenData data;
  // The sections run from 40 down to 1, the reverse of the order in which they are to be shown.
  for (int i = 0; i < 40; ++i) {
    data.ChangedItems.push_back(
        std::make_shared<Services::Clubhouse::Delivery::Domain::DeliveryItemData>(Piece(40 - i)));
  }
  deliveries->DeliveryBoxOpened.Raise(data);
  StepFrames(3);
  EXPECT_EQ(*hud->EnabledClubhouseFeatures(), ClubhouseFeatures::None);
  EXPECT_FALSE(*hud->HudModel().IsBottomBarVisible);
  // Forty items went in, but no more than thirty views are made.
  ASSERT_TRUE(StepUntil([&] { return hud->UnBoxing()->ItemViews().size() == 30; }, 2s));
  const auto& views = hud->UnBoxing()->ItemViews();
  EXPECT_TRUE(std::ranges::is_sorted(views, {}, [](const auto& view) { return view->Model->SectionType; }));
  // Shows that sorting comes before the cut to thirty: the first thirty items as raised are
  // sections 40 down to 11, which would put 11 in front.
  EXPECT_EQ(views.front()->Model->SectionType, 1);

  // The coins fly in first, then the items come out one by one.
  ASSERT_TRUE(StepUntil([&] { return TopBar().IsAnimating(); }, 3s));
  // The flight has begun, but the number does not change before coins arrive.
  EXPECT_EQ(Shown(Coins), 1000);
  ASSERT_TRUE(StepUntil([&] { return Shown(Coins) == 1200 && !TopBar().IsManual(); }, 5s));
  // Build mode takes the items over, and walks through them once the player asks.
  ASSERT_TRUE(StepUntil([&] { return player.Sees("swapMenu/swapMenuShowItems"); }, 30s));
  // The features stay off because build mode has the items now. Neither signal has gone out yet,
  // as the player has not tapped to be shown them.
  EXPECT_EQ(*hud->EnabledClubhouseFeatures(), ClubhouseFeatures::None);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(cleared.empty());
}

TEST_F(HudOverDeliveries, AVaultOfCoinsAloneWaitsForEachCurrencyInTurnAndGivesTheGateBack) {
  const auto& finished = Record<VaultFinishedOpening>();
  Signals->SendEmpty<VaultClicked>();
  Held(Coins) = 1100;
  // The reward matches the rise from 1000 to 1100 that is already in the inventory, so the balance
  // is there when its turn comes.
  deliveries->VaultOpened.Raise({.CoinReward = 100});
  // The camera's half second, 0.3 s for the experience, 1.5 + 0.3 s for the coins, 0.3 s for the diamonds, and a
  // second more.
  StepFor(3700ms);
  // The waits add up to 3.9 s, so at 3.7 s the vault is not done, although the coins landed at
  // about 2.6 s. The next half second goes past the end.
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(Shown(Coins), 1100);
  StepFor(500ms);
  EXPECT_EQ(finished.size(), 1u);
  // The world takes events again, so the next delivery or vault can have its turn.
  EXPECT_TRUE(map->IsEventAvailable());
  EXPECT_TRUE(HandedBack());
}

TEST_F(Hud, TheLiveChatIsOfferedWhileAConversationIsOpenOrItsAnswersWaitUnread) {
  auto& desk = *Resolve<CV::Framework::Helpshift::Models::HelpshiftServiceModel>();
  StepFrames(2);
  EXPECT_FALSE(player.Sees("clubhouseHud/liveChat"));
  // Unread answers are enough to bring up the button, with no conversation open.
  desk.UnreadMessages = 2;
  StepFrames(2);
  EXPECT_EQ(*hud->HudModel().LiveChatNotificationsAmount, 2);
  player.Tap("clubhouseHud/liveChat");
  EXPECT_THAT(helpDesk->Shown, testing::ElementsAre("DefaultConversationConfig"));

  // Cleared before the conversation is opened, so the open conversation alone has to keep the
  // button there.
  desk.UnreadMessages = 0;
  desk.IsConversationOpen = true;
  StepFrames(2);
  EXPECT_TRUE(player.Sees("clubhouseHud/liveChat"));
  Resolve<CV::Framework::Helpshift::Configs::HelpshiftMainConfig>()->EnableHelpshift = false;
  // Closed and opened again so that the property really changes and the HUD decides anew, now with
  // the help desk switched off; setting true over true would be no change.
  desk.IsConversationOpen = false;
  desk.IsConversationOpen = true;
  StepFrames(2);
  EXPECT_FALSE(player.Sees("clubhouseHud/liveChat"));
}

}  // namespace
}  // namespace Testing
