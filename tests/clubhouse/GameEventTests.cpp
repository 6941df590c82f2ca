/*
 * Checks which game events lead to a story and when it is told. Purchases of sections and items
 * arrive as signals, are looked up in two configured tables, and end as names in the fake stories'
 * Told list. Without a world in the scene a story is told at once; with one, stories wait until
 * the world is available and then follow one another.
 */
#include "clubhouse/gameevents/GameEventManager.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "engine/scenes/SceneNameConfig.h"
#include "platform/json/ConfigAsset.h"
#include "support/FakeStories.h"
#include "support/FakeWorld.h"
#include "ui/SharedUiTest.h"

using Plumtide::Scenes::Generic::GameEvents::GameEventManager;
using Plumtide::Scenes::Generic::GameEvents::GameEventMapper;
using Plumtide::Scenes::Generic::GameEvents::ItemObtainedEvent;

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Scenes::Generic;
using Plumtide::Services::Clubhouse::SectionBought;
using testing::ElementsAre;
using testing::IsEmpty;

using World = FakeWorld;

class GameEvents : public SceneTest {
 protected:
  GameEvents() {
    // Set before a test enters its scene: section 9 leads to "hall", and the item c_table to
    // "table".
    OverrideConfigAsset(GameEventManager::GameEventsConfigPath, "SectionUnlockEventMap", Json::Object({{"9", "hall"}}));
    OverrideConfigAsset(GameEventManager::GameEventsConfigPath, "ObtainClubItemEventMap",
                        Json::Object({{"c_table", "table"}}));
    Services->Bind<Engine::SceneNameConfig>();
    Services->Bind<GameEventManager>();
    Services->Bind<GameEventMapper>();
  }
  ~GameEvents() override { ClearConfigOverrides(); }

  // Each test binds it in EnterScene, because the stories belong to the scene and not to the
  // services bound above.
  std::shared_ptr<FakeStories> stories = std::make_shared<FakeStories>();
};

TEST_F(GameEvents, OnlyListedEventsThatSucceededTellAStory) {
  EnterScene([&](Container& scene) { scene.BindInstance(stories); });
  // Three events that must tell nothing: a listed section whose purchase failed, a section that is
  // not listed, and an item whose last path segment is "other".
  Signals->Send(SectionBought{.SectionType = 9, .IsSuccess = false});
  Signals->Send(SectionBought{.SectionType = 8, .IsSuccess = true});
  Signals->Send(ItemObtainedEvent{.ItemAssetName = "c_table/other"});
  EXPECT_THAT(stories->Told, IsEmpty());

  Signals->Send(SectionBought{.SectionType = 9, .IsSuccess = true});
  // Only the last segment of the path is looked up, so the full path and the bare name give the
  // same story. It is told again each time.
  Signals->Send(ItemObtainedEvent{.ItemAssetName = "Hall/Tables/c_table"});
  Signals->Send(ItemObtainedEvent{.ItemAssetName = "c_table"});
  EXPECT_THAT(stories->Told, ElementsAre("hall", "table", "table"));
}

TEST_F(GameEvents, InTheWorldStoriesTakeTurnsAtTheGate) {
  const auto world = Make<World>();
  EnterScene([&](Container& scene) {
    scene.BindInstance(stories);
    scene.BindInstance(world);
  });
  // Both events come while the world is not available, so they have to be kept, in this order.
  Signals->Send(ItemObtainedEvent{.ItemAssetName = "c_table"});
  Signals->Send(SectionBought{.SectionType = 9, .IsSuccess = true});
  StepFor(1s);
  EXPECT_THAT(stories->Told, IsEmpty());

  world->Available = true;
  StepFor(1s);
  EXPECT_THAT(stories->Told, ElementsAre("table"));
  // Closing the first story's window is what lets the second one begin.
  stories->Window->Close();
  StepFor(1s);
  EXPECT_THAT(stories->Told, ElementsAre("table", "hall"));
  // An open story occupies the gate, which becomes free again only after the last window has
  // closed.
  EXPECT_FALSE(world->IsEventAvailable());
  stories->Window->Close();
  StepFrames(2);
  EXPECT_TRUE(world->IsEventAvailable());
}

TEST_F(GameEvents, AMalformedTableTurnsThemOff) {
  // An array where an object is expected. The item table is still well formed, yet its events must
  // stay silent too.
  OverrideConfigAsset(GameEventManager::GameEventsConfigPath, "SectionUnlockEventMap", Json::Array());
  // Announced before the scene is entered, since the error is logged during the entry.
  ExpectError("Error deserializing game events config: ");
  EnterScene([&](Container& scene) { scene.BindInstance(stories); });
  Signals->Send(ItemObtainedEvent{.ItemAssetName = "c_table"});
  EXPECT_THAT(stories->Told, IsEmpty());
}

}  // namespace
}  // namespace Testing
