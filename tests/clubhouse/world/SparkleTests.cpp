/*
 * Checks when sparkles appear over a newly built room or a newly placed item, where they start and
 * when they are gone. The fixture holds the entities of a room and a district from the start, and
 * Open shows their views and ties the two together with presenters. What a test unlocks before
 * Open counts as built already, and what it unlocks afterwards is built in sight. Positions are
 * compared on the screen, by converting each particle from its system's node and testing it
 * against the picture's rectangle.
 */
#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/factory/ClubhouseFactory.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/sections/ClubhouseServiceModel.h"
#include "clubhouse/town/TownMapParamConfig.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "support/FakeClubhouse.h"
#include "support/FakeInventory.h"
#include "support/scene/SceneTest.h"
#include "ui/SharedUiInstaller.h"

using Plumtide::Scenes::Clubhouse::Factory::ClubhouseFactory;
using Plumtide::Scenes::Clubhouse::Factory::IClubhouseFactory;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;
using namespace Plumtide::Services::Clubhouse;
namespace Generic = Plumtide::Scenes::Generic;

/// Effects from the scene's own factory and their templates. A room whose floor and wall are two pictures far apart,
/// and a district under clouds, both with their locks; the effects come from the scene's own factory and their
/// template.
class Sparkles : public SceneTest {
 protected:
  Sparkles() {
    Generic::RegisterSharedUiViews();
    RegisterClubhouseViews();
    Services->BindInstance(home);
    Services->BindInstance(town);
    town->IsTownEnabled = true;
    EnterScene([](Container& scene) { scene.Bind<ClubhouseFactory>(); });
  }

  // The type goes into both the group and the data. The entity also gets the fixture's level and
  // inventory, which therefore have to exist before the first call.
  std::shared_ptr<PtdSectionEntity> Section(int type) {
    auto group = std::make_shared<CustomizationGroupDto>();
    group->Type = type;
    auto data = std::make_shared<PtdSectionData>(PtdSectionData{.Dto = group, .Type = type});
    return Make<PtdSectionEntity>(data, level, inventory);
  }

  void Open() {
    // The floor spans x from -500 to -200 and the wall from 300 to 600, so a sparkle from the
    // wrong picture cannot fall into the area that is checked. Both locks are made from the one
    // inline component, whose animator starts with isLocked set and plays its other clip on a
    // trigger.
    Show(R"(World {
      component Lock: Item {
        View { type: "ClubhouseSectionLockedComponent"; property Item levelRequiredText: level; property Item lockAnimator: animator }
        Label { id: level }
        StateAnimator { id: animator; parameters: ({ isLocked: true }); Clip { name: "Locked" }
                       Clip { name: "Open"; trigger: "open" } }
      }
      Item { id: room; objectName: "room"
        Picture { id: floor; objectName: "floor"; x: -500; y: 0; width: 300; height: 200; source: "BaseWorldSprites/Rooms/Lounge.png" }
        Picture { id: wall; objectName: "wall"; x: 300; y: 0; width: 300; height: 200; source: "BaseWorldSprites/Rooms/Casino.png" }
        View { type: "CustomizableSectionView"; property int sectionType: 10; property Item lockedComponent: roomLock
               property var backgroundSpriteRenderers: [floor, wall] } }
      Item { id: district; objectName: "district"
        Picture { id: street; source: "BaseWorldSprites/Rooms/Lounge.png"; width: 300; height: 200 }
        View { type: "CustomizableSectionView"; property int sectionType: 101; property int cloudsMaskIndex: 0
               property Item lockedComponent: districtLock; property var backgroundSpriteRenderers: [street] } }
      Lock { id: roomLock; objectName: "roomLock" }
      Lock { id: districtLock; objectName: "districtLock" }
    })");
    for (const auto& [path, section] : {std::pair{"room", room}, {"district", district}}) {
      // The presenters join the entities to their views, and the vector keeps them alive for the
      // rest of the test.
      presenters.push_back(
          Make<CustomizableSectionPresenter>(player.Find(path)->GetComponent<CustomizableSectionView>(),
                                             std::make_shared<CustomizableSectionModel>(section)));
    }
    StepFrames();
  }

  std::vector<Ref<SpriteParticleEmitterEffect>> Effects(std::string_view section) const {
    return player.Find(section)->GetComponentsInChildren<SpriteParticleEmitterEffect>();
  }

  std::shared_ptr<FakeClubhouse> home = std::make_shared<FakeClubhouse>();
  std::shared_ptr<Plumtide::Clubhouse::Town::TownMapParamConfig> town =
      std::make_shared<Plumtide::Clubhouse::Town::TownMapParamConfig>();
  ReactiveProperty<std::int16_t> level{1};
  FakeInventory inventory;
  // These initializers call Section, which uses level and inventory. Members are initialized in
  // the order of their declaration, so both of those have to stay above this line.
  std::shared_ptr<PtdSectionEntity> room = Section(10), district = Section(101);
  std::vector<std::shared_ptr<CustomizableSectionPresenter>> presenters;
};

TEST_F(Sparkles, ARoomBuiltInSightSparklesFromEachBackgroundUntilTheSparklesHaveRisenAndFaded) {
  Open();
  room->SetIsUnlocked(true, nullptr);
  StepFrames(2);
  const auto effects = Effects("room");
  ASSERT_EQ(effects.size(), 2u);

  // Each effect emits from its own background, in the order of the list, and its particles rise.
  StepFor(500ms);
  for (const auto& [effect, background] : {std::pair{effects[0], "floor"}, {effects[1], "wall"}}) {
    const Rect area = player.Find(background)->ScreenRect();
    for (const Ref<ParticleSystem>& system : effect->GetNode().GetComponentsInChildren<ParticleSystem>()) {
      EXPECT_FALSE(system->Particles().empty()) << background;
      for (const Particle& particle : system->Particles()) EXPECT_GT(particle.Velocity.Y, 0) << background;
      // The sparkles so far have been rising and may have left their picture. Clearing them and
      // emitting twenty new ones, with no frame in between, tests the places where sparkles start.
      system->Particles().clear();
      system->Emit(20);
      for (const Particle& particle : system->Particles()) {
        EXPECT_TRUE(area.Contains(system->GetNode().WorldToScreen(particle.Position))) << background;
      }
    }
  }
  EXPECT_TRUE(player.Sees("roomLock")) << "the lock goes once the room has lit up";
  // This comes to about 2.1 seconds since the room was built. The lock was still in sight after
  // half a second, so it goes somewhere in between, while the effects may last up to three seconds
  // longer.
  StepFor(1600ms);
  EXPECT_FALSE(player.Sees("roomLock"));

  StepFor(3s);
  EXPECT_TRUE(Effects("room").empty()) << "the effects go once their sparkles have faded";
}

TEST_F(Sparkles, NoSparklesForARoomBuiltBeforeItIsShownNorForADistrictWhoseCloudsClear) {
  // The same call as in the test before, but ahead of Open, so the room is already built when its
  // presenter first sees it.
  room->SetIsUnlocked(true, nullptr);
  Open();
  district->SetIsUnlocked(true, nullptr);
  StepFor(500ms);
  EXPECT_TRUE(Effects("room").empty());
  EXPECT_TRUE(Effects("district").empty());
  EXPECT_FALSE(player.Sees("roomLock"));
  EXPECT_FALSE(player.Sees("districtLock")) << "a district's lock goes at once";
}

TEST_F(Sparkles, APlacedItemSparklesFromItsPictureForAMoment) {
  // This node hides the fixture's section of the same name. It is a plain parent for the item,
  // with no section or presenter behind it.
  const Ref<Node> room = Show("World { Item { objectName: \"spot\" } }")->Find("spot");
  auto data = std::make_shared<ClubItemData>();
  data->AssetName = "Junk/c_junk_chairs";
  const Ref<ClubItemView> item = Await(Resolve<IClubhouseFactory>()->CreateClubhouseItem(data, room));
  item->CreatePlacementEffect();
  StepFrames(2);
  const auto effects = item->GetNode().GetComponentsInChildren<SpriteParticleEmitterEffect>();
  ASSERT_EQ(effects.size(), 1u);
  const Ref<ParticleSystem> sparkles = effects[0]->GetNode().GetComponentInChildren<ParticleSystem>();
  sparkles->Emit(20);
  const Rect area = item->GetNode().Find("picture")->ScreenRect();
  // Nothing was cleared before emitting, so sparkles from the first two frames are checked along
  // with the twenty new ones.
  for (const Particle& particle : sparkles->Particles()) {
    EXPECT_TRUE(area.Contains(sparkles->GetNode().WorldToScreen(particle.Position)));
  }
  StepFor(3s);
  EXPECT_TRUE(item->GetNode().GetComponentsInChildren<SpriteParticleEmitterEffect>().empty());
}

}  // namespace
}  // namespace Testing
