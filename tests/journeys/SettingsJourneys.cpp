// The settings pop-up of the hub, by taps in the real game against the local server.

#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "platform/widgets/Toggle.h"
#include "profile/settings/SettingsServiceModel.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using CV::Framework::Settings::ISettingsServiceModel;
using Plumtide::Services::Settings::SettingsServiceData;

struct Settings : Journey {
  void OpenSettings() {
    player.Tap("topBar/settings");
    player.WaitFor("settingsPopUp");
    StepFor(500ms);
  }

  bool IsOn(std::string_view path) const { return player.Find(path)->GetComponent<Platform::Toggle>()->IsOn(); }

  static SettingsServiceData Stored() {
    return Get<CV::IPersistenceDataService>().TryLoad<SettingsServiceData>().value_or(SettingsServiceData{});
  }
};

TEST_F(Settings, MusicAndSoundsAreSwitchedAtOnceAndStayAsTheyWereLeft) {
  Arrive();
  OpenSettings();
  player.Screenshot("settings");
  EXPECT_TRUE(IsOn("settingsPopUp/music"));

  player.Tap("settingsPopUp/music");
  player.Tap("settingsPopUp/sound");
  StepFor(300ms);
  EXPECT_FALSE(*Get<ISettingsServiceModel>().MusicActive());
  EXPECT_FALSE(*Get<ISettingsServiceModel>().SoundActive());
  EXPECT_FALSE(Stored().MusicActive);
  EXPECT_FALSE(Stored().SoundActive);

  player.Tap("settingsPopUp/close");
  player.WaitUntilGone("settingsPopUp");
  OpenSettings();
  EXPECT_FALSE(IsOn("settingsPopUp/music"));
  EXPECT_FALSE(IsOn("settingsPopUp/sound"));

  Quit();
  Arrive();
  OpenSettings();
  EXPECT_FALSE(IsOn("settingsPopUp/music"));
  player.Tap("settingsPopUp/music");
  StepFor(300ms);
  EXPECT_TRUE(*Get<ISettingsServiceModel>().MusicActive());
  EXPECT_TRUE(Stored().MusicActive);
}

TEST_F(Settings, AGuestIsWarnedBeforeLoggingOutAndOnlyTheSecondButtonLogsOut) {
  Arrive();
  OpenSettings();
  player.Tap("settingsPopUp/logout");
  player.WaitFor("dialog");
  StepFor(400ms);
  player.Screenshot("settings-guest-logout");
  player.Tap("dialog/first");
  StepFor(600ms);
  EXPECT_EQ(State(), AppState::Clubhouse);

  player.Tap("settingsPopUp/logout");
  player.WaitFor("dialog");
  StepFor(400ms);
  player.Tap("dialog/second");
  WaitForState(AppState::Login, 40s);
}

}  // namespace
}  // namespace Testing
