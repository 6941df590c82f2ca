/*
 * Runs the whole clubhouse world against stubs and checks how sections, item spots, reward
 * bubbles, sound, silhouettes and town clouds follow the state of their entities. A test builds
 * entities, hands them to the fake clubhouse as a map by type, shows the views as scene text and
 * lets a WorldPresenter connect the two. After that it changes an entity or a stub, lets frames
 * pass and looks at the views. The order matters: entities changed before the world is opened are
 * taken as they are, while later changes play out in sight. The town tests reuse the fixture with
 * a scene of their own.
 */
#include <thread>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/factory/ClubhouseFactory.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/rewards/SectionRewardService.h"
#include "clubhouse/sections/ClubhouseServiceModel.h"
#include "clubhouse/town/TownMapParamConfig.h"
#include "clubhouse/townmap/TownMapInstaller.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/WorldPresenter.h"
#include "engine/audiosignals/IMusicManager.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/sound/AudioListener.h"
#include "platform/widgets/Canvas.h"
#include "platform/world/Listener.h"
#include "support/FakeClubhouse.h"
#include "support/FakeConnection.h"
#include "support/FakeDeliveries.h"
#include "support/FakeInventory.h"
#include "support/scene/SceneTest.h"
#include "ui/SharedUiInstaller.h"
#include "ui/effects/StencilIndexManager.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Scenes::Clubhouse::Factory::ClubhouseFactory;
using Plumtide::Scenes::Clubhouse::Factory::IClubhouseFactory;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;
using namespace Plumtide::Services::Clubhouse;
using testing::ElementsAre;
namespace Generic = Plumtide::Scenes::Generic;

// The scene texts repeat these section types as plain numbers, so a change here has to be made
// there too. Spot ids are a separate range: 101 is the market's type and also the id of the
// lounge's one spot.
constexpr int Hall = 9, Lounge = 10, Market = 101, Casino = 3, Square = 100;

// Records the setting name of each track asked for and drops the other arguments, so a test can
// tell what was started and in what order.
struct Music final : Engine::Audio::IMusicManager {
  DESCRIBE_BASES(Music, IMusicManager)
  void StopMusic() override {}
  void PlayTrack(TypeId, std::string settingName, bool) override { Tracks.push_back(settingName); }
  std::vector<std::string> Tracks;
};

// Stands in for the manager of the people, so that the scene can resolve one without anybody
// appearing in these tests.
struct NoPeople final : ICharacterAnimationManager {
  DESCRIBE_BASES(NoPeople, ICharacterAnimationManager)
  void RegisterAnimationSpot(Ref<CharacterAnimationSpot>) override {}
  void UnregisterAnimationSpot(Ref<CharacterAnimationSpot>) override {}
  void SetBuildModeActive(const ReactiveProperty<bool>&) override {}
};

/// A player of level 4, who sees reward bubbles.
struct Player4 final : CV::Framework::SharedModels::User::IUserModel {
  DESCRIBE_BASES(Player4, IUserModel)
  const ReactiveProperty<std::string>& UserName() const override { return Text; }
  const ReactiveProperty<int>& UserId() const override { return Number; }
  const ReactiveProperty<std::string>& Email() const override { return Text; }
  const ReactiveProperty<std::int16_t>& Level() const override { return LevelOf; }
  const ReactiveProperty<int>& AvatarVersion() const override { return Number; }
  const ReactiveProperty<std::int64_t>& Rating() const override { return Amount; }
  const ReactiveProperty<std::int64_t>& Balance() const override { return Amount; }
  const ReactiveProperty<std::int64_t>& Experience() const override { return Amount; }
  const ReactiveProperty<int>& Energy() const override { return Number; }
  const ReactiveProperty<int>& Gems() const override { return Number; }
  const ReactiveProperty<int>& Tokens() const override { return Number; }
  const ReactiveProperty<int>& EnergyBonusNum() const override { return Number; }
  const ReactiveProperty<int>& EnergyNextRecoveryInSec() const override { return Number; }
  const ReactiveProperty<bool>& Vip() const override { return Flag; }
  const ReactiveProperty<bool>& SVip() const override { return Flag; }
  const ReactiveProperty<bool>& Admin() const override { return Flag; }
  const ReactiveProperty<bool>& Employee() const override { return Flag; }
  const ReactiveProperty<bool>& Guest() const override { return Flag; }
  std::int16_t GetLevelProgress() const override { return 0; }
  // The level is the one value with a property of its own. The numbers, amounts, texts and flags
  // each share a single property, so setting Number, for one, changes the energy, the gems and the
  // user id together.
  ReactiveProperty<std::int16_t> LevelOf{4};
  ReactiveProperty<std::string> Text;
  ReactiveProperty<int> Number;
  ReactiveProperty<std::int64_t> Amount;
  ReactiveProperty<bool> Flag;
};

/// The content, but without the template of the reward bubble while `HasNoBubble` holds.
struct Content final : BundledAssets {
  DESCRIBE_BASES(Content, BundledAssets)
  Task<Ref<Node>> Instantiate(std::string address, Ref<Node> parent, bool inWorldSpace, bool track) override {
    if (address == "MetaGameUI/WorldUI/RewardItemBubble.prefab") {
      // Tested ahead of the late case, so with both flags set there is no bubble at all. The null
      // node comes back as a finished task, just as a template that cannot be made would end, and
      // other addresses go on to the real content.
      if (HasNoBubble) return FromResult(Ref<Node>());
      if (MakesBubblesLate) return Late(std::move(address), std::move(parent), inWorldSpace, track);
    }
    return BundledAssets::Instantiate(std::move(address), std::move(parent), inWorldSpace, track);
  }
  // The arguments are taken by value because the coroutine outlives the call: it rests for three
  // frames, and by then references to the caller's strings and nodes could be gone.
  Task<Ref<Node>> Late(std::string address, Ref<Node> parent, bool inWorldSpace, bool track) {
    co_await DelayFrames(3);
    co_return co_await BundledAssets::Instantiate(std::move(address), std::move(parent), inWorldSpace, track);
  }
  bool HasNoBubble = false;
  bool MakesBubblesLate = false;
};

/// A hall with two spots, the lounge within it with one, a market in the town, and a casino that is sold for a price
/// that this client does not know.
class World : public SceneTest {
 protected:
  World() {
    Generic::RegisterSharedUiViews();
    RegisterClubhouseViews();
    Services->BindInstance(home);
    Services->BindInstance(link);
    Services->BindInstance(deliveries);
    Services->BindInstance(music);
    Services->BindInstance(town);
    Services->BindInstance(content);
    Services->BindInstance(profile);
    Services->BindInstance(rewards);
    EnterScene([](Container& scene) {
      scene.Bind<ClubhouseFactory>();
      scene.Bind<Generic::UI::Effects::StencilIndexManager>();
      scene.Bind<NoPeople>();
    });
  }

  std::shared_ptr<ItemSpotData> Spot(int section, int id, std::string placeholder) {
    auto spot = std::make_shared<ItemSpotData>();
    spot->SlotDto.SlotId = id;
    spot->DefaultItem = std::move(placeholder);
    spot->SectionType = section;
    return spot;
  }

  std::shared_ptr<PtdSectionEntity> Section(int type, std::vector<std::shared_ptr<ItemSpotData>> spots,
                                            std::int64_t priceProduct = 0) {
    auto group = std::make_shared<CustomizationGroupDto>();
    group->Type = type;
    group->PriceProductId = priceProduct;
    auto data = std::make_shared<PtdSectionData>(PtdSectionData{.Dto = group, .Type = type});
    // The spots are filed under their slot id, so two with the same id in one section would leave
    // just the later one.
    for (const auto& spot : spots) data->AvailableSpotToItemSpots[spot->SlotDto.SlotId] = spot;
    auto section = Make<PtdSectionEntity>(data, level, inventory);
    // emplace does not replace: if the type is in the map already, the first entity stays there,
    // and the new one is returned without being part of the clubhouse.
    sections->emplace(type, section);
    return section;
  }

  // The instance serves as the id of the data as well, and the item counts as placed, so it can be
  // put on a spot straight away.
  std::shared_ptr<ClubItemEntity> Item(std::string asset, std::int64_t instance) {
    auto data = std::make_shared<ClubItemData>();
    data->Id = instance;
    data->AssetName = std::move(asset);
    return std::make_shared<ClubItemEntity>(data, instance, ClubItemState::Placed);
  }

  void Open() {
    hall = Section(Hall, {Spot(Hall, 91, "Junk/c_junk_chairs"), Spot(Hall, 92, "Junk/c_junk_sheet")});
    lounge = Section(Lounge, {Spot(Lounge, 101, "Junk/c_junk_boxes")});
    // The lounge hangs below the hall, so whether it can be bought depends on the hall being
    // built.
    lounge->SetParentSection(*hall);
    market = Section(Market, {});
    casino = Section(Casino, {}, 20101);
    // The sections have to be handed over before the presenter is initialized, which looks up the
    // entities for its views by type.
    home->Sections->SetSectionConfig(sections);
    // Two views have no data behind them: spot 93 is listed by the hall but not among its spots,
    // and section 77 has no entity. The world has to cope with both. The lounge is missing from
    // the parent sections on purpose of the layout, as it is reached through the hall's
    // sectionViews.
    view = Show(R"(World {
      Item { id: hall; objectName: "hall"
        Picture { id: dust; objectName: "dust"; source: "BaseWorldSprites/Rooms/BingoHall_dust.png"; width: 300; height: 200 }
        View { type: "CustomizableSectionView"; property int sectionType: 9; property Item lockedBackground: dust
               property var itemSpotViews: [chairs, sheet, stray]; property var sectionViews: [lounge] } }
      Item { id: lounge; objectName: "lounge"
        View { type: "CustomizableSectionView"; property int sectionType: 10; property var itemSpotViews: [boxes] } }
      Item { id: market; View { type: "CustomizableSectionView"; property int sectionType: 101 } }
      Item { id: casino; View { type: "CustomizableSectionView"; property int sectionType: 3 } }
      Item { id: unknown; View { type: "CustomizableSectionView"; property int sectionType: 77 } }
      Item { id: chairs; objectName: "chairs"; View { type: "ItemSpotView"; property int spotId: 91 } }
      Item { id: sheet; objectName: "sheet"; View { type: "ItemSpotView"; property int spotId: 92 } }
      Item { id: stray; View { type: "ItemSpotView"; property int spotId: 93 } }
      Item { id: boxes; objectName: "boxes"; View { type: "ItemSpotView"; property int spotId: 101 } }
      Item { id: camera
        View { type: "CameraController"; property var cameras: [world]; property Item cameraBounds: bounds
               property Item collider: lens; property Item audioListener: world }
        Collider { id: lens; isTrigger: true } }
      Item { id: bounds; View { type: "CameraBounds"; property point position: Qt.point(0, 0); property point size: Qt.point(40, 30) } }
      Item { id: bubbles }
      id: world
      View { type: "Platform::Listener"; widget: true }
      View { type: "WorldView"; property Item cameraController: camera
             property var customizableParentSections: [hall, market, casino, unknown]
             property Item clubhouseRewardItemsContainer: bubbles; property Item clubhouseUtilityItemContainer: bubbles
             property Item clubhouseIndicatorTarget: bubbles } })")
               ->GetComponent<WorldView>();
    presenter = Make<WorldPresenter>(view, std::make_shared<WorldModel>());
    // The presenter is made by hand, so its dependencies are filled in from the scene's container
    // here, and Initialize may run only after that.
    Scene::Active()->GetContainer()->InjectInto(*presenter);
    presenter->Initialize();
  }

  Ref<ItemSpotView> SpotView(int section, int id) const { return presenter->GetItemSpotViewForId(section, id); }
  // An empty result means that the spot is missing or holds no item, so a test can compare names
  // without checking for null first.
  std::string Shown(int section, int id) const {
    const Ref<ItemSpotView> spot = SpotView(section, id);
    return spot && spot->ItemView() ? spot->ItemView()->Model->AssetName : "";
  }
  // Needs a section whose view has been given a model; the view of type 77 would not do.
  SectionState StateOf(const Ref<Node>& node) const {
    return node->GetComponent<CustomizableSectionView>()->Model->State.Value();
  }

  std::shared_ptr<FakeClubhouse> home = std::make_shared<FakeClubhouse>();
  std::shared_ptr<FakeConnection> link = std::make_shared<FakeConnection>();
  std::shared_ptr<FakeDeliveries> deliveries = std::make_shared<FakeDeliveries>();
  std::shared_ptr<Music> music = std::make_shared<Music>();
  std::shared_ptr<Plumtide::Clubhouse::Town::TownMapParamConfig> town =
      std::make_shared<Plumtide::Clubhouse::Town::TownMapParamConfig>();
  std::shared_ptr<SectionMap> sections = std::make_shared<SectionMap>();
  std::shared_ptr<Content> content = std::make_shared<Content>();
  std::shared_ptr<Player4> profile = std::make_shared<Player4>();
  std::shared_ptr<SectionRewardServiceModel> rewards = std::make_shared<SectionRewardServiceModel>();
  // The level that the sections are built with. It is separate from the level 4 of the profile,
  // and changing one leaves the other as it is.
  ReactiveProperty<std::int16_t> level{1};
  FakeInventory inventory;
  std::shared_ptr<PtdSectionEntity> hall, lounge, market, casino;
  Ref<WorldView> view;
  std::shared_ptr<WorldPresenter> presenter;
  // Recording starts while the fixture is being constructed, ahead of Open, so no load signal can
  // slip by uncounted.
  const std::vector<ClubhouseLoadedSignal>& loads = Record<ClubhouseLoadedSignal>();
};

TEST_F(World, LoadsOnceEverySpotShowsItsItemAndThePlayerIsOnline) {
  link->Connected = false;
  Open();
  EXPECT_THAT(music->Tracks, ElementsAre("Clubhouse/Music/sfx_music_clubhouse.asset"));
  StepFor(1s);
  EXPECT_EQ(Shown(Hall, 91), "Junk/c_junk_chairs");
  EXPECT_EQ(Shown(Lounge, 101), "Junk/c_junk_boxes");
  // The items are in place by now, so the missing connection is the one thing that holds the
  // signal back.
  EXPECT_EQ(loads.size(), 0u);

  link->Connected = true;
  StepFrames(3);
  EXPECT_EQ(loads.size(), 1u);
  StepFrames(3);
  EXPECT_EQ(loads.size(), 1u);
  // The hall, the market, the casino and the unknown section from the list, and the lounge found
  // through the hall.
  EXPECT_EQ(presenter->AllSectionViews().size(), 5u);
  // Spot 91 exists but belongs to the hall, so the section has to match as well as the id.
  EXPECT_FALSE(presenter->GetItemSpotViewForId(Lounge, 91));
  EXPECT_FALSE(presenter->GetItemSpotViewForId(77, 1));
}

TEST_F(World, ABuiltRoomIsBrightAndALockedOneDustyDimAndLitUpOnceBuilt) {
  Open();
  hall->SetIsUnlocked(true, nullptr);
  StepFor(1s);
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  EXPECT_FALSE(player.Sees("hall/dust"));
  EXPECT_EQ(SpotView(Hall, 91)->ItemColor(), Color());
  // The lounge is Locked and not Unavailable, because its parent has been built at this point.
  EXPECT_EQ(StateOf(player.Find("lounge")), SectionState::Locked);
  EXPECT_EQ(SpotView(Lounge, 101)->ItemColor(), grey);

  lounge->SetIsUnlocked(true, nullptr);
  StepFrames();
  EXPECT_EQ(StateOf(player.Find("lounge")), SectionState::Unlocked);
  EXPECT_EQ(SpotView(Lounge, 101)->ItemColor(), Color());

  hall->Lock();
  StepFrames();
  EXPECT_TRUE(player.Sees("hall/dust"));
  EXPECT_EQ(SpotView(Hall, 92)->ItemColor(), grey);
}

TEST_F(World, ASectionThatCannotBeBoughtYetLooksLockedWithoutBeingForSale) {
  Open();
  StepFrames();
  const auto state = [&](int type) {
    for (const auto& section : presenter->AllSectionViews()) {
      if (section->SectionType() == type && section->Model) return section->Model->State.Value();
    }
    // None of the sections below is expected to be Unlocked, so a section that is missing or has
    // no model fails its check instead of passing unnoticed.
    return SectionState::Unlocked;
  };
  EXPECT_EQ(state(Hall), SectionState::Locked);
  EXPECT_EQ(state(Lounge), SectionState::Unavailable);  // its parent is not built
  EXPECT_EQ(state(Market), SectionState::Unavailable);  // the town is switched off
  EXPECT_EQ(state(Casino), SectionState::Unavailable);  // its price is not known
}

TEST_F(World, ASpotKeepsTheItemAskedForLastAndTheTintOfItsSection) {
  Open();
  StepFor(1s);
  const Ref<ClubItemView> placeholder = SpotView(Hall, 91)->ItemView();
  const auto spot = hall->GetItemSpotEntity(91);
  spot->SetNewItem(Item("BingoHall/c_bingo_tableset_01", 1));
  // Asked for in the same frame as the first one, so both items can be in the making at once.
  // Whichever is finished first, the second has to win, and the first may not stay behind as
  // another child of the spot.
  spot->SetNewItem(Item("BingoHall/c_bingo_tableset_02", 2));
  StepFor(1s);
  EXPECT_EQ(Shown(Hall, 91), "BingoHall/c_bingo_tableset_02");
  EXPECT_EQ(player.Find("chairs")->GetComponentsInChildren<ClubItemView>().size(), 1u);
  // A Ref turns false once its object is destroyed, so this shows that the placeholder is gone and
  // not merely hidden.
  EXPECT_FALSE(placeholder);

  const Ref<ClubItemView> table = SpotView(Hall, 91)->ItemView();
  SpotView(Hall, 91)->HardUpdate();
  StepFrames(3);
  // The item asked for is already there, so a hard update has to keep its view and not build it
  // anew.
  EXPECT_EQ(SpotView(Hall, 91)->ItemView(), table);
  const auto picture = table->GetNode().Find("picture")->GetComponent<Image>();
  // The hall is still locked, so the new table carries the grey of 0.5 that the placeholder had.
  EXPECT_NEAR(picture->GetColor().R, 0.5f, 0.01f);
}

TEST_F(World, AnItemWithoutATemplateLeavesItsSpotEmptyAndTheWorldStillLoads) {
  ExpectError("Cannot instantiate object ClubItemPrefabs/BingoHall/c_bingo_nothing.prefab");
  Open();
  hall->GetItemSpotEntity(92)->SetNewItem(Item("BingoHall/c_bingo_nothing", 3));
  StepFor(1s);
  EXPECT_EQ(Shown(Hall, 92), "");
  EXPECT_EQ(loads.size(), 1u);
  // A creation that fails has to leave the count of running ones just like one that succeeds.
  EXPECT_FALSE(Scene::Active()->GetContainer()->Resolve<IClubhouseFactory>()->CreationTasksInProgress());
}

TEST_F(World, ARewardWhoseBubbleCannotBeMadeLeavesItsSpotBareAndTheWorldStillLoads) {
  ExpectError("Cannot instantiate object MetaGameUI/WorldUI/RewardItemBubble.prefab");
  content->HasNoBubble = true;
  // Added before the world is opened, so this reward is met on opening, while the later ones
  // arrive in a running world.
  rewards->AddReward(std::make_shared<SectionRewardData>(91, 2, Hall));
  Open();
  StepFor(1s);
  EXPECT_FALSE(SpotView(Hall, 91)->SectionReward);
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_FALSE(Scene::Active()->GetContainer()->Resolve<IClubhouseFactory>()->CreationTasksInProgress());

  // Once it can be made, the next reward shows its bubble, among the others.
  content->HasNoBubble = false;
  rewards->AddReward(std::make_shared<SectionRewardData>(92, 1, Hall));
  StepFor(1s);
  // The reward that failed is not tried again when bubbles become possible; only the new one for
  // spot 92 gets its bubble.
  EXPECT_FALSE(SpotView(Hall, 91)->SectionReward);
  const Ref<SectionRewardComponent> bubble = SpotView(Hall, 92)->SectionReward;
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->RewardData()->ItemSpotID, 92);
  EXPECT_EQ(bubble->GetNode().Parent(), presenter->ClubhouseRewardsParent());
}

TEST_F(World, ARewardRemovedWhileItsBubbleIsMadeLeavesNoBubble) {
  Open();
  StepFor(1s);
  content->MakesBubblesLate = true;
  const auto reward = std::make_shared<SectionRewardData>(92, 1, Hall);
  rewards->AddReward(reward);
  // One frame is enough to start the bubble but too few to finish it, as the content waits for
  // three. The removal below therefore comes while the bubble is still being made.
  StepFrames(1);
  rewards->RemoveReward(reward);
  StepFor(1s);
  EXPECT_FALSE(SpotView(Hall, 92)->SectionReward);
  // The spot could be bare while a finished bubble lingered under the common parent, so that is
  // searched too.
  EXPECT_THAT(presenter->ClubhouseRewardsParent()->GetComponentsInChildren<SectionRewardComponent>(),
              testing::IsEmpty());

  // One that stays gets its bubble.
  rewards->AddReward(std::make_shared<SectionRewardData>(92, 1, Hall));
  StepFor(1s);
  EXPECT_TRUE(SpotView(Hall, 92)->SectionReward);
}

TEST_F(World, PlacedSoundsAreHeardFromTheCameraRatherThanFromTheUi) {
  const Ref<Node> canvas =
      &Resolve<CV::Framework::Core::WindowSystem::Factories::IWindowManagerFactory>()->GetMainCanvas()->GetNode();
  // Makes sure that the canvas has the listener to begin with; without this, the change after Open
  // would prove little.
  ASSERT_EQ(Listener::Current(), canvas->GetComponent<Listener>());
  Open();
  EXPECT_FALSE(canvas->GetComponent<Listener>()->IsEnabled());
  EXPECT_EQ(Listener::Current(), view->GetNode().GetComponent<Listener>());

  presenter->ClubhouseCameraController()->MoveCameraToPosition({3, 2}, 500ms);
  StepFor(1s);
  // The world is the camera's audioListener, so sound is heard from where the camera has come to
  // rest, at 3, 2.
  EXPECT_EQ(AudioListener::Position(), (Vector2{3, 2}));
}

TEST_F(World, ASilhouetteHoldsOneStencilIndexAndGivesItBackWhenItGoes) {
  Open();
  StepFor(1s);
  auto& stencils = *Scene::Active()->GetContainer()->Resolve<Generic::UI::Effects::StencilIndexManager>();
  const Ref<ClubItemView> chairs = SpotView(Hall, 91)->ItemView();
  chairs->SetColor({1, 1, 1, 1}, true);
  chairs->SetIsSilhouette(true);
  SpotView(Hall, 92)->ItemView()->SetIsSilhouette(true);
  // Asking for an index also takes it. The two silhouettes hold 1 and 2, so the next one handed
  // out is 3; a silhouette that took two, or a tint that took one, would push this higher.
  EXPECT_EQ(stencils.GetAvailableStencilIndex(), 3);

  // Every index but those two is out now; a destroyed silhouette must give its own back.
  while (stencils.GetAvailableStencilIndex() != 0) {
  }
  chairs->GetNode().Destroy();
  StepFrames();
  // With the supply used up, as the answer 0 has shown, the one index that can come back is the 1
  // that the chairs held. The sheet still holds 2.
  EXPECT_EQ(stencils.GetAvailableStencilIndex(), 1);
}

// The punches are timed on the game's clock, as their tweens are: a test's frames come as fast or as slowly as the
// machine makes them, and play the same either way.
TEST_F(World, AnItemIsPunchedAtMostOnceInATenthOfASecondOfTheGamesClock) {
  Open();
  StepFor(1s);
  const Ref<ClubItemView> chairs = SpotView(Hall, 91)->ItemView();
  const Node& item = chairs->GetNode();
  const Vector2 rest = item.Scale();
  // Looks at the scale after every frame of the span, since a punch passes through its resting
  // scale and a single look could miss it.
  const auto swingsWithin = [&](Seconds span) {
    bool swings = false;
    for (const Deadline end(span); !end.HasPassed();) {
      StepFrames();
      swings |= item.Scale() != rest;
    }
    return swings;
  };

  // A punch lasts 0.2 s; a second one 50 ms of play later is too soon, however long the wall clock took.
  chairs->PunchItemScale();
  StepFor(50ms);
  std::this_thread::sleep_for(150ms);
  chairs->PunchItemScale();
  StepFor(150ms);
  // Play stands at 200 ms, where the first punch has just ended. Had the one at 50 ms been taken,
  // it would swing on until 250 ms and be seen here. The sleep puts 200 ms of wall time between
  // the two, so a limit kept on the wall clock would have let it through.
  EXPECT_FALSE(swingsWithin(100ms)) << "punched again within a tenth of a second of play";

  // One 150 ms of play later punches afresh, however little wall time the frames took.
  chairs->PunchItemScale();
  StepFor(150ms);
  chairs->PunchItemScale();
  StepFor(60ms);
  // Play stands at 210 ms since the first of these punches, which was over at 200. A swing seen
  // now can only come from the second, which runs from 150 to 350 ms.
  EXPECT_TRUE(swingsWithin(100ms)) << "not punched again after 150 ms of play";
}

/// Two districts of the town under one layer of clouds: the market over area 0, the square over area 1.
class Districts : public World {
 protected:
  Districts() {
    UI::Town::RegisterTownViews();
    // The base fixture leaves the town switched off, which would make both districts unavailable.
    town->IsTownEnabled = true;
  }

  void OpenTown() {
    market = Section(Market, {});
    // If a test has made a square beforehand, that one stays in the map and the view shows it. The
    // entity assigned here is then not the one on view, so such a test must not use this member to
    // change the square later.
    square = Section(Square, {});
    home->Sections->SetSectionConfig(sections);
    view = Show(R"(World {
      Item { id: market; objectName: "market"
        View { type: "CustomizableSectionView"; property int sectionType: 101; property int cloudsMaskIndex: 0 } }
      Item { id: square; objectName: "square"
        View { type: "CustomizableSectionView"; property int sectionType: 100; property int cloudsMaskIndex: 1 } }
      Item { id: clouds; Shaded { material: "Materials/TownClouds" }
        View { type: "TownCloudsManager"; property real fadeTime: 2; property Item cloudsRenderer: clouds } }
      Item { id: camera
        View { type: "CameraController"; property var cameras: [world]; property Item cameraBounds: bounds
               property Item collider: lens; property Item audioListener: world }
        Collider { id: lens; isTrigger: true } }
      Item { id: bounds; View { type: "CameraBounds"; property point position: Qt.point(0, 0); property point size: Qt.point(40, 30) } }
      Item { id: bubbles }
      id: world
      View { type: "Platform::Listener"; widget: true }
      View { type: "WorldView"; property Item cameraController: camera; property var customizableParentSections: [market, square]
             property Item clubhouseRewardItemsContainer: bubbles; property Item clubhouseUtilityItemContainer: bubbles
             property Item clubhouseIndicatorTarget: bubbles; property Item cloudsManager: clouds } })")
               ->GetComponent<WorldView>();
    presenter = Make<WorldPresenter>(view, std::make_shared<WorldModel>());
    // The sections find the clouds through the world's presenter, as in the game.
    Scene::Active()->GetContainer()->BindInstance(presenter);
    Scene::Active()->GetContainer()->InjectInto(*presenter);
    presenter->Initialize();
    clouds = view->CloudsManager().Get();
    // Counting begins after Initialize, so it covers the fades that end from here on.
    CountFades("market", marketFades);
    CountFades("square", squareFades);
  }

  // The callback keeps a reference to the counter, so the counter has to live as long as the
  // subscription; the two members of the fixture do.
  void CountFades(std::string_view section, int& count) {
    player.Find(section)->GetComponent<CustomizableSectionView>()->SectionUnlockFadeDone.Subscribe(
        Services.get(), [&count] { ++count; });
  }

  std::shared_ptr<PtdSectionEntity> square;
  UI::Town::TownCloudsManager* clouds = nullptr;
  int marketFades = 0, squareFades = 0;
};

TEST_F(Districts, ABuiltDistrictClearsItsCloudsAndSaysSoOnce) {
  // Unlocked before OpenTown, which makes a second square but leaves this one in the map. The view
  // therefore meets a district that is already built.
  square = Section(Square, {});
  square->SetIsUnlocked(true, nullptr);
  OpenTown();
  StepFrames();
  EXPECT_EQ(clouds->GetMask(0), 0);
  EXPECT_EQ(clouds->GetMask(1), 1);  // built before the world was shown: clear at once, with no fade

  market->SetIsUnlocked(true, nullptr);
  StepFor(1s);
  // The fade takes 2 seconds, so after one it has to be under way and not finished. The end is
  // checked at 2.1 seconds.
  EXPECT_GT(clouds->GetMask(0), 0.2f);
  EXPECT_LT(clouds->GetMask(0), 1);
  EXPECT_EQ(marketFades, 0);
  StepFor(1100ms);
  EXPECT_EQ(clouds->GetMask(0), 1);
  EXPECT_EQ(marketFades, 1);
  StepFor(1s);
  // A further second shows that the signal comes once for a fade and not in each frame after the
  // mask has reached 1.
  EXPECT_EQ(marketFades, 1);
  EXPECT_EQ(squareFades, 0);
}

TEST_F(Districts, ANewFadeOfADistrictEndsItsRunningOneAsDoneAndLeavesTheOtherDistrictFading) {
  OpenTown();
  StepFrames();
  market->SetIsUnlocked(true, nullptr);
  StepFor(500ms);
  square->SetIsUnlocked(true, nullptr);
  StepFor(500ms);
  // The square is half a second into its fade and the market a full one. The value is kept to show
  // later that the square went on undisturbed.
  const float squarePartway = clouds->GetMask(1);
  EXPECT_GT(squarePartway, 0);

  // The market is locked and built again while its clouds clear: its first fade is over, with the clouds back.
  market->Lock();
  // No frame has passed since Lock, so the interrupted fade has to report its end and put the mask
  // back to 0 within the call itself.
  EXPECT_EQ(marketFades, 1);
  EXPECT_EQ(clouds->GetMask(0), 0);
  market->SetIsUnlocked(true, nullptr);
  StepFor(500ms);
  EXPECT_EQ(marketFades, 1);
  EXPECT_GT(clouds->GetMask(1), squarePartway);

  StepFor(1100ms);
  // The square began at 0.5 s and is done at 2.5 s. At 2.6 s the market, begun anew at 1 s, is
  // still 0.4 s short of its end.
  EXPECT_EQ(clouds->GetMask(1), 1);
  EXPECT_EQ(squareFades, 1);
  EXPECT_LT(clouds->GetMask(0), 1);
  StepFor(1s);
  EXPECT_EQ(clouds->GetMask(0), 1);
  // One for the fade that was cut short and one for the fade that ran to its end at 3 s.
  EXPECT_EQ(marketFades, 2);
  EXPECT_EQ(squareFades, 1);
}

}  // namespace
}  // namespace Testing
