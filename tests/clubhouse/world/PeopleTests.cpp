/*
 * Checks which people stand on the spots of the clubhouse, when they leave and how they are drawn.
 * The spots are written as scene text by Spot and shown by Arrive, which then announces that the
 * clubhouse has loaded. Standing reads the result by asking both the manager and the nodes under
 * each spot. The manager is resolved from the scene, while the settings are a stub whose animation
 * switch a test can turn.
 */
#include <set>

#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/characters/CharacterAnimations.h"
#include "clubhouse/factory/ClubhouseFactory.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "profile/animationsettings/PTDSettingsServiceModel.h"
#include "support/scene/SceneTest.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Scenes::Clubhouse::Factory::ClubhouseFactory;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Scenes::Clubhouse;

// Music, sound and notifications answer with the animation switch too, so a test that turns off
// animations turns those off as well.
struct Settings final : Services::Settings::IPTDSettingsServiceModel {
  DESCRIBE_BASES(Settings, IPTDSettingsServiceModel)
  const ReactiveProperty<bool>& MusicActive() const override { return Animations; }
  const ReactiveProperty<bool>& SoundActive() const override { return Animations; }
  const ReactiveProperty<bool>& NotificationsActive() const override { return Animations; }
  const ReactiveProperty<std::string>& LanguageCode() const override { return Language; }
  const ReactiveProperty<bool>& AreAnimationsEnabled() const override { return Animations; }
  ReactiveProperty<bool> Animations{true};
  ReactiveProperty<std::string> Language;
};

/// Spots that each offer the people named, the settings' share of them filled once the clubhouse has loaded.
struct People : SceneTest {
  People() {
    RegisterClubhouseViews();
    // Bound before the manager is resolved from the scene, since it follows the animation switch
    // in these settings.
    Services->BindInstance(settings);
    EnterScene([](Container& scene) {
      scene.Bind<ClubhouseFactory>();
      scene.Bind<CharacterAnimationManager>();
    });
    manager = Scene::Active()->GetContainer()->Resolve<CharacterAnimationManager>();
  }

  static std::string Spot(const std::vector<std::string>& names, int priority = 1, int sortOrderOffset = 0) {
    std::string entries;
    for (const std::string& name : names) {
      entries += fmt::format(R"({{character: "Plumtide/Animation/Characters/{0}", animationPrefab:
                                "MetaGame/CharacterAnimations/{0}.prefab", weight: 1}},)",
                             name);
    }
    // The entries go in as an argument, so their braces are not read as format fields a second
    // time. The comma after the last entry does no harm, as a JavaScript array allows a trailing
    // one.
    return fmt::format(R"(Item {{ View {{ type: "CharacterAnimationSpot"; property int priority: {0}
                                        property int sortOrderOffset: {2}
                                        property var characterAnimations: [{1}] }} }})",
                       priority, entries, sortOrderOffset);
  }

  void Arrive(const std::string& spots) {
    world = Show("Item { " + spots + " }");
    StepFrames();
    // The spots have to be in the world by now, since this signal is what gets them filled. The
    // frames after it give the people time to appear.
    Signals->SendEmpty<ClubhouseLoadedSignal>();
    StepFrames(5);
  }

  /// The people standing, by name.
  std::multiset<std::string> Standing() const {
    // A multiset keeps a person who stands twice, which a set would hide.
    std::multiset<std::string> names;
    for (const auto& spot : world->GetComponentsInChildren<CharacterAnimationSpot>()) {
      const AnimationCharacter* character = manager->CharacterOn(*spot);
      if (character != nullptr && spot->GetNode().GetComponentInChildren<AnimationCharacterComponent>()) {
        // If the name has no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name
        // is kept.
        names.insert(character->AssetName.substr(character->AssetName.rfind('/') + 1));
      }
    }
    return names;
  }

  std::shared_ptr<Settings> settings = std::make_shared<Settings>();
  std::shared_ptr<CharacterAnimationManager> manager;
  Ref<Node> world;
};

TEST_F(People, TheirShareOfTheSpotsIsFilledEachPersonOnce) {
  const std::vector<std::string> everybody{"agnes", "annabelle", "cookie", "donna", "gio", "harry", "jerome"};
  std::string spots;
  for (int i = 0; i < 7; ++i) spots += Spot(everybody);
  Arrive(spots);
  const auto standing = Standing();
  // The share is rounded up: a rate of 0.6 would make 4.2 of the 7 spots, and so 5 people.
  const auto wanted = static_cast<std::size_t>(std::ceil(manager->OccupancyRate() * 7));
  EXPECT_EQ(standing.size(), wanted);
  EXPECT_EQ(std::set(standing.begin(), standing.end()).size(), standing.size());
}

TEST_F(People, ASpotOfHigherPriorityIsPreferredAndNobodyStandsTwice) {
  Arrive(Spot({"agnes"}) + Spot({"agnes"}, 2) + Spot({"agnes"}) + Spot({"agnes"}));
  EXPECT_EQ(Standing(), std::multiset<std::string>{"agnes"});
  const auto spots = world->GetComponentsInChildren<CharacterAnimationSpot>();
  // Index 1 is the second spot written above, the one with priority 2.
  EXPECT_TRUE(manager->CharacterOn(*spots[1]));
}

TEST_F(People, LeaveWhenAnimationsAreSwitchedOffAndFadeWhileBuilding) {
  Arrive(Spot({"cookie"}) + Spot({"gio"}));
  // Both spots are filled, which takes a rate above one half, as the share of two is rounded up.
  ASSERT_EQ(Standing().size(), 2u);

  ReactiveProperty<bool> building{true};
  manager->SetBuildModeActive(building);
  StepFor(1s);
  for (const auto& person : world->GetComponentsInChildren<AnimationCharacterComponent>()) {
    EXPECT_FLOAT_EQ(person->GetNode().Alpha(), 0);
  }

  settings->Animations = false;
  StepFrames(2);
  EXPECT_TRUE(Standing().empty());
  settings->Animations = true;
  StepFrames(5);
  // Build mode is still on here. Standing goes by presence and not by alpha, so people who are
  // faded out count too.
  EXPECT_EQ(Standing().size(), 2u);
}

TEST_F(People, StandBehindTheirFurnitureByTheSpotsOffset) {
  Arrive(R"(Item { objectName: "furniture"; Sorted { layer: "World"; order: 5 } )" + Spot({"lo"}, 1, -2) + "}");
  const auto person = world->GetComponentInChildren<AnimationCharacterComponent>();
  ASSERT_TRUE(person);
  ASSERT_EQ(person->Renderers().size(), 1u);
  EXPECT_EQ(person->Renderers()[0]->GetNode().GetSorting(), (Sorting{SortingLayer::World, 3}));
  EXPECT_EQ(person->GetNode().GetSorting(), (Sorting{SortingLayer::World, 5})) << "only the parts move";
  // An offset of 0 leaves the parts at 3; it does not take them back to the furniture's 5.
  person->SetRenderOffset(0);
  EXPECT_EQ(person->Renderers()[0]->GetNode().GetSorting(), (Sorting{SortingLayer::World, 3}));
}

}  // namespace
}  // namespace Testing
