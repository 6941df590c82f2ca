/*
 * Builds the stage that the town's screen tests play on. The constructor registers the views,
 * binds the services with fakes for inventory and connection, and enters a scene with the town's
 * UI. ShowMarket then makes a small world, binds the town map to it and starts the scene. Market
 * and Mode make the data for a district and a game mode, and the Receive methods send modes and
 * nodes as sync messages. Set the district up before ShowMarket if it is to be free of clouds from
 * the start.
 */
#include "clubhouse/town/TownStage.h"

#include "clubhouse/ClubhouseInstaller.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/town/TownMapParamConfig.h"
#include "clubhouse/town/ViewedGameModeDescriptionsData.h"
#include "framework/config/user/UserConfigDelivery.h"
#include "framework/core/time/Epoch.h"
#include "game/lobby/ui/LobbyInstaller.h"
#include "game/round/domain/Pattern.h"
#include "platform/scene/Scene.h"
#include "support/Frames.h"
#include "support/PlayerRecords.h"

using CV::Framework::UserConfig::Core::Delivery::DirectUserConfigMessageTransmitter;
using CV::Framework::UserConfig::Core::Models::UserConfigModel;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::Scenes::Clubhouse::UI::Town::PopUps::GameModes::Domain::ViewedGameModeDescriptionsData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Testing {

using namespace Plumtide;
using namespace Plumtide::Clubhouse::Town;
using CV::Framework::Core::Timers::TimerPool;

TownStage::TownStage() {
  Town::RegisterTownViews();
  Scenes::Clubhouse::RegisterClubhouseViews();
  Scenes::Lobby::RegisterLobbyViews();
  // Bound as an instance, so the amounts that a test changes are the ones that the services read.
  inventory = Make<FakeInventory>();
  Services->BindInstance(inventory);
  Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
  Services->Bind<Plumtide::Profile::PTDProfileModel>();
  Services->Bind<Services::GameModes::GameModeService>();
  Services->Bind<FakeConnection>();
  Services->Bind<PrizeLobby>();
  Services->Bind<Sections>();
  // Nothing here resolves the pool, so it is marked to be created when the container starts and
  // not on first use.
  Services->Bind<TimerPool>().NonLazy();
  Services->Bind<UserConfigModel>();
  Services->Bind<DirectUserConfigMessageTransmitter>();
  InstallTownMap(*Services);
  BindPlayerRecords<ViewedGameModeDescriptionsData>(*Services);
  // Switched on before the scene is entered, so the UI is installed with the town enabled.
  Services->Resolve<TownMapParamConfig>()->IsTownEnabled = true;
  connection = Services->Resolve<FakeConnection>();
  sections = Services->Resolve<Sections>();
  // Comes last, once everything that the scene's own bindings may resolve is in place.
  Enter(Town::InstallTownMapUi);
}

void TownStage::ShowMarket() {
  // Two spots share node 1 to show that one node can stand in several places. The section's
  // cloudsMaskIndex and the clouds' maskArea are both 0, which ties this district to these clouds.
  // The fade time of 2 seconds is what the tests measure their steps by, and they find the parts
  // by object name.
  world = Show(R"(World {
    objectName: "town"
    anchors.fill: parent
    Picture { x: -1700; y: -1100; width: 3400; height: 2200; source: "BaseWorldSprites/Ground/tile_1_2"; mode: Picture.Stretch }
    Item {
      id: market
      Item { id: marketSection; objectName: "marketSection"; View { type: "CustomizableSectionView"; property int sectionType: 101; property int cloudsMaskIndex: 0 } }
      View { type: "TownSectionView"; property Item customizableSectionView: marketSection; property var gameNodeSpots: [gameA, gameB, gameC]; property var tradeNodeSpots: [stall] }
      Picture { x: -740; y: -80; width: 420; height: 372; source: "BaseWorldSprites/Buildings/game_1" }
      Picture { x: -210; y: -80; width: 420; height: 372; source: "BaseWorldSprites/Buildings/game_2" }
      Picture { x: 330; y: -40; width: 360; height: 320; source: "BaseWorldSprites/Buildings/trade_1" }
      Item { id: gameA; objectName: "spotA"; x: -700; y: -330; width: 340; height: 190; View { type: "TownMapGameNodeSpotView"; property int nodeId: 1 } }
      Item { id: gameB; objectName: "spotB"; x: -170; y: -330; width: 340; height: 190; View { type: "TownMapGameNodeSpotView"; property int nodeId: 1 } }
      Item { id: gameC; objectName: "spotC"; x: -170; y: 300; width: 340; height: 190; View { type: "TownMapGameNodeSpotView"; property int nodeId: 2 } }
      Item { id: stall; objectName: "spotD"; x: 390; y: -300; width: 240; height: 200; View { type: "TownMapTradeNodeSpotView"; property int nodeId: 3 } }
    }
    Item {
      id: clouds
      Shaded { material: "Materials/TownClouds" }
      View { type: "TownCloudsManager"; property real fadeTime: 2; property Item cloudsRenderer: clouds }
      Item {
        id: marketClouds
        objectName: "marketClouds"
        property int maskArea: 0
        Picture { x: -900; y: -420; width: 700; height: 520; source: "BaseWorldSprites/Clouds/cloud_0" }
        Picture { x: -350; y: -480; width: 700; height: 520; source: "BaseWorldSprites/Clouds/cloud_1" }
        Picture { x: 200; y: -420; width: 700; height: 520; source: "BaseWorldSprites/Clouds/cloud_2" }
        Picture { x: -700; y: 0; width: 700; height: 520; source: "BaseWorldSprites/Clouds/cloud_3" }
        Picture { x: 0; y: 40; width: 700; height: 520; source: "BaseWorldSprites/Clouds/cloud_0" }
      }
    }
    View { type: "TownMapView"; property var townSections: [market] }
  })",
               canvas);
  Container& scene = *Scene::Active()->GetContainer();
  // The map is bound to the view that was just made, so the world must exist first. Only then is
  // the scene started and the presenter resolved.
  Town::BindTownMap(scene, world->GetComponent<Town::TownMapView>());
  scene.Start();
  map = scene.Resolve<Town::TownMapPresenter>();
  // As the world's sections do when they are built: a district that is built has no clouds.
  const auto market = sections->ServiceModel.FindSection(Services::Clubhouse::SectionTypes::Market);
  // Set without an animation, so a test begins with a settled mask. If no section was set up,
  // FindSection gives null and the clouds stay.
  world->GetComponentInChildren<Town::TownCloudsManager>()->SetAreaVisible(0, market && *market->IsUnlocked(), false);
  StepFrames(2);
}

// Makes the market section, locked or unlocked, and puts it in as the only section, in place of
// whatever was configured before. The section is returned so that a test can unlock it later.
std::shared_ptr<Sections::Section> TownStage::Market(bool built) {
  auto data = std::make_shared<Services::Clubhouse::PtdSectionData>();
  data->Type = Services::Clubhouse::SectionTypes::Market;
  data->LevelRequirement = 1;
  auto section = Make<Sections::Section>(data, ReactiveProperty<std::int16_t>(), *inventory);
  section->SetIsUnlocked(built, nullptr);
  auto all = std::make_shared<Services::Clubhouse::SectionMap>();
  (*all)[data->Type] = section;
  sections->ServiceModel.SetSectionConfig(all);
  return section;
}

void TownStage::ReceiveModes(std::vector<std::shared_ptr<GameModeData>> modes) {
  Receive(GameModesSync{.GameModes = std::move(modes)});
}

// Steps three frames so that the spots have changed their views before the test looks at them.
void TownStage::ReceiveNodes(const TownMapNodesSync& nodes) {
  Receive(nodes);
  StepFrames(3);
}

// Makes a mode whose name comes from the key, which must be one of the three below, since at
// throws for another. The values are chosen so that the rules fill two pages; a test that needs
// fewer switches some off in the returned mode.
std::shared_ptr<GameModeData> TownStage::Mode(int id, std::string key, int level) {
  auto mode = std::make_shared<GameModeData>();
  mode->Id = id;
  const std::map<std::string, std::string> names{
      {"devade", "Devade's Bingo"}, {"donna", "Donna's Full House"}, {"gio", "Gio's Bingo Express"}};
  mode->Name = names.at(key);
  mode->NameLocalizationId = "lbl_gamemode_" + key;
  mode->DescriptionLocaId = "lbl_gamemode_" + key + "_desc";
  mode->LevelRequirement = level;
  mode->Prizes = std::vector<std::int64_t>{0, 17, 25};
  mode->MaxBingos = 10;
  mode->PlayerCountRange = {2, 30};
  mode->BallDispenseConfig.SpawnDelay = 4;
  mode->DaubConfig = {.FalseDaubing = true, .DaubCorrection = true};
  mode->BingoCallConfig.CallLocksCard = true;
  mode->WinConfig.AmountOfCallablePatterns = 1;
  mode->IsAutoPlayEnabled = true;
  // Three patterns on a card of five by five, each a full row. The last row is not callable, so
  // two of the three count as callable.
  for (const int row : {0, 2, 4}) {
    auto line = std::make_shared<Scenes::Game::Domain::Pattern>();
    line->IsCallable = row != 4;
    line->Layout.assign(5, std::vector<std::uint8_t>(5, 0));
    line->Layout[row].assign(5, 1);
    mode->BingoPatternConfig.Patterns.push_back(line);
  }
  for (int place = 1; place <= 4; ++place) {
    // Integer division gives 1000, 500, 333 and 250 coins for places 1 to 4. The 1000 for the
    // first place is the prize that the spots and the pop-up show.
    mode->BingoRewardConfig.BingoPayoutTable[place] = {CurrencyType::Coins, 1000 / place};
  }
  return mode;
}

// Adds the offset to the current time in whole seconds, then turns it into the milliseconds that
// node messages use. A negative offset gives a time in the past, and a fraction of a second in the
// offset is dropped.
std::int64_t TownStage::In(Seconds offset) {
  return (CV::Framework::Core::Timers::Epoch::Current() + static_cast<std::int64_t>(offset.count())) * 1000;
}

}  // namespace Testing
