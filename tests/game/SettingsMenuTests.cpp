/*
 * Tests the settings menu of a running round: its switches, its ways out and its log out button.
 * The constructor binds the account and the tutorial stage that decide what the menu offers, and
 * Open() enters a scene and brings the menu up. Settings are read back from the settings service
 * and not from the switch, so a check proves that the change went through.
 */
#include <gmock/gmock.h>

#include "engine/connection/ProjectSignals.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "game/round/GameUIFactory.h"
#include "game/round/screen/GameUIMapper.h"
#include "game/round/screen/RoundScreenViews.h"
#include "game/settingsmenu/GameSettingsMenu.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/player/AccountInfo.h"
#include "support/FakeFtue.h"
#include "ui/SharedUiTest.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;

namespace Plumtide::Scenes::Game {
namespace {

using namespace Testing;
using CV::Framework::Profile::IAccountInfo;

// Account data that a test can change even while the menu is open: the next tap on log out goes by
// the new value.
struct Account final : Object, IAccountInfo {
  DESCRIBE_BASES(Account, IAccountInfo)

  ReactiveProperty<std::optional<bool>>& IsCvAccount() override { return IsGuest; }
  const ReactiveProperty<std::optional<bool>>& IsGuestAccount() const override { return IsGuest; }

  ReactiveProperty<std::optional<bool>> IsGuest{false};
};

class SettingsMenu : public SharedUiTest {
 protected:
  SettingsMenu() {
    RegisterRoundScreenViews();
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    Services::Settings::InstallSettings(*Services);
    Services->BindInstance(account);
    Services->BindInstance(tutorial);
  }

  // Set the tutorial stage before this call, as the test of the tutorial does. The wait of 500 ms
  // lets the window settle before the first tap.
  void Open() {
    Enter([](Container& scene) {
      scene.Bind<GameUIFactory>();
      scene.Bind<GameUIMapper>().NonLazy();
    });
    menu = Windows().Open<GameSettingsMenuPresenter>();
    player.WaitFor("settingsMenu");
    StepFor(500ms);
  }

  // The first star reaches the property from the service, the second reads its value.
  static bool MusicIsOn() { return *Resolve<CV::Framework::Settings::ISettingsServiceModel>()->MusicActive(); }

  std::shared_ptr<Account> account = Make<Account>();
  std::shared_ptr<FakeFtue> tutorial = std::make_shared<FakeFtue>();
  std::shared_ptr<GameSettingsMenuPresenter> menu;
  // Recording starts with the fixture, so a log out sent while the menu opens would be counted
  // too.
  const std::vector<Project::Signals::LogoutSignal>& logouts = Record<Project::Signals::LogoutSignal>();
};

TEST_F(SettingsMenu, ItShowsTheSettingsAndChangesThemOnlyWhenTheyAreSwitched) {
  Open();
  // Filling the switches on opening must not be taken for a switch by the player, or the music
  // would be off here.
  EXPECT_TRUE(MusicIsOn());
  int lobby = 0;
  menu->GoToLobbyClicked.Subscribe(&stage, [&] { ++lobby; });
  player.Screenshot("settings-menu");

  player.Tap("settingsMenu/music");
  StepFrames(2);
  EXPECT_FALSE(MusicIsOn());
  player.Tap("settingsMenu/music");
  StepFrames(2);
  EXPECT_TRUE(MusicIsOn());
  player.Tap("settingsMenu/lobby");
  EXPECT_EQ(lobby, 1);
  EXPECT_FALSE(player.Sees("settingsMenu/logout"));
  EXPECT_TRUE(logouts.empty());
}

TEST_F(SettingsMenu, DuringTheTutorialOnlyLogOutIsOfferedAndAGuestIsWarnedFirst) {
  tutorial->Stage = Services::FTUE::FtueStage::FirstCoreGame;
  account->IsGuest = true;
  // The stage and the guest account are in place before the menu is built.
  Open();
  EXPECT_FALSE(player.Sees("settingsMenu/lobby") || player.Sees("settingsMenu/clubhouse"));
  player.Tap("settingsMenu/logout");
  // The first button keeps the guest in the game, so no signal may go out; the second one logs
  // out.
  player.Tap("dialog/first");
  EXPECT_TRUE(logouts.empty());
  player.Tap("settingsMenu/logout");
  player.Tap("dialog/second");
  EXPECT_EQ(logouts.size(), 1u);

  account->IsGuest = false;
  // An account that is no guest gets no dialog: the count rises to 2 with this tap alone.
  player.Tap("settingsMenu/logout");
  EXPECT_EQ(logouts.size(), 2u);
}

}  // namespace
}  // namespace Plumtide::Scenes::Game
