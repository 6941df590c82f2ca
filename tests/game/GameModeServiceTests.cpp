/*
 * Checks how game modes sent by the server are paired with the client's looks and kept across
 * messages, and when the game announcement may be shown. In both fixtures services are bound
 * first, then started, then resolved. Modes arrive over the message bus through `Receive`, and
 * each message carries the complete list, so a mode that it leaves out is gone.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/core/clearable/IClearable.h"
#include "game/announcement/GameAnnouncementService.h"
#include "game/modes/GameModeService.h"
#include "platform/assets/Sprite.h"
#include "support/Buses.h"
#include "support/DataFolder.h"
#include "support/FakeFtue.h"
#include "support/LogWatch.h"

using Plumtide::PlatformClient::Handlers::Sync::Lobby::Domain::GameModeData;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::Services::GameAnnouncement::Domain::GameAnnouncementConfig;

namespace Testing {
namespace {

using namespace Plumtide::Services::GameAnnouncement;
using namespace Plumtide::Services::GameModes;

struct GameModeList : testing::Test, Buses {
  GameModeList() {
    Services->Bind<GameModeService>();
    Services->Start();
    service = Services->Resolve<IGameModeService>();
  }

  // Sends one message with these modes, in this order, each with a single prize.
  void Receive(const std::vector<std::pair<int, std::string>>& modes) {
    GameModesSync sync;
    for (const auto& [id, name] : modes) {
      sync.GameModes.push_back(std::make_shared<GameModeData>(GameModeData{.Id = id, .Name = name, .Prizes = {{7}}}));
    }
    static_cast<IMessageSyncSender&>(*Messages).Send(sync);
  }

  std::shared_ptr<IGameModeService> service;
};

TEST_F(GameModeList, AModeGetsTheLookThatItsNameContainsOrElseTheDefault) {
  EXPECT_EQ(service->GetFirstGameMode(), nullptr);
  ExpectError("Couldn't find client config for game mode with name: Odd and ID: 9\nUsing the default config named: ");
  // Three ways to find a look: an identical name, a name that contains a look's identifier, and a
  // name that matches nothing and falls back to the default with an error.
  Receive({{2, "Cookie's Marathon"}, {4, "Gio's Bingo Express"}, {9, "Odd"}});

  const auto exact = service->GetGameMode("Cookie's Marathon");
  EXPECT_TRUE(exact->Data->IsLobbyMode && *exact->IsActive);
  EXPECT_EQ(exact->Data->ClientConfig->MainColor, (Color{0x2F / 255.0f, 0x9B / 255.0f, 0xEF / 255.0f, 1}));

  const auto variant = service->GetGameMode(4);
  EXPECT_EQ(variant->Data->ClientConfig->Identifier, "Gio's Bingo");
  // The longer name borrows the look of "Gio's Bingo" but does not make the mode a lobby mode, nor
  // active from the start.
  EXPECT_FALSE(variant->Data->IsLobbyMode || *variant->IsActive);

  EXPECT_EQ(service->GetGameMode(9)->Data->ClientConfig->Identifier, "Devade's Bingo");
  EXPECT_FALSE(service->GetGameMode(9)->Data->IsLobbyMode);
}

TEST_F(GameModeList, EveryLookHasABackgroundThatCanBeDrawn) {
  Receive({{1, "Devade's Bingo"}, {2, "Cookie's Marathon"}, {3, "Donna's Full House"}, {4, "Gio's Bingo"}});
  std::set<std::string> backgrounds;
  for (const auto& mode : service->GameModes()) {
    const std::string& name = mode->Data->ClientConfig->BackgroundSpritePath;
    EXPECT_TRUE(Sprite::Load("GameBackgrounds/background_" + name).Scaled(16, 16)) << mode->Data->Name;
    backgrounds.insert(name);
  }
  // The set drops duplicates, so two modes with the same background would leave fewer than 4.
  EXPECT_EQ(backgrounds.size(), 4u) << "Each mode has a background of its own";
}

TEST_F(GameModeList, ALaterMessageKeepsTheEntitiesAndOrderOfTheModesThatSurvive) {
  Receive({{1, "Devade's Bingo"}, {4, "Gio's Bingo Express"}});
  const auto survivor = service->GetGameMode(4);
  // Mode 4 starts inactive, so a flag that is still set after the next message proves that the
  // entity was kept and not rebuilt.
  survivor->IsActive = true;

  Receive({{2, "Cookie's Marathon"}, {4, "Gio's Bingo Deluxe"}});

  // Mode 4 stays ahead of the new mode 2 although the message lists 2 first: survivors keep their
  // order and newcomers follow.
  EXPECT_THAT(service->GameModes(), testing::ElementsAre(survivor, service->GetGameMode(2)));
  EXPECT_EQ(survivor->Data->Name, "Gio's Bingo Deluxe");
  EXPECT_TRUE(*survivor->IsActive);
}

// `DataFolder` comes before `Buses` among the bases, so it is there before the services and
// outlasts them.
struct Announcement : testing::Test, DataFolder, Buses {};

TEST_F(Announcement, ShowsOnceALogInAndThreeTimesInAllButNeverInTheTutorial) {
  const auto tutorial = Make<FakeFtue>();
  const auto config = Make<GameAnnouncementConfig>();
  // Bound as instances, so the test can change the tutorial's stage and the config after the
  // service has started.
  Services->BindInstance(tutorial);
  Services->BindInstance(config);
  Services->Bind<GameAnnouncementService>();
  Services->Start();
  const auto service = Services->Resolve<IGameAnnouncementService>();

  tutorial->Stage = FakeFtue::FtueStage::Catalog;
  EXPECT_FALSE(service->IsNeedToShow());
  tutorial->Stage = FakeFtue::FtueStage::Completed;
  config->GameAnnouncementEnabled = false;
  EXPECT_FALSE(service->IsNeedToShow());
  config->GameAnnouncementEnabled = true;

  for (int logIn = 0; logIn < 3; ++logIn) {
    EXPECT_TRUE(service->IsNeedToShow());
    service->IncrementShowsCount();
    EXPECT_FALSE(service->IsNeedToShow());
    // Stands for the end of a log-in: it lifts the limit of one show at a time but leaves the
    // total count alone.
    Signals->SendEmpty<CV::Framework::Clearable::Signals::ClearSignal>();
  }
  // The last clear has just lifted the limit for the log-in, so this refusal comes from the total
  // of three.
  EXPECT_FALSE(service->IsNeedToShow());
}

}  // namespace
}  // namespace Testing
