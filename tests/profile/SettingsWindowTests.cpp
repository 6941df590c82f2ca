/*
 * Opens the settings pop-up through ISettingsManager and goes on from there to the language
 * pop-up. The fixture registers the window's views and binds the services first, then hands the
 * window's own installer to Enter. From then on the test works through the Player, which addresses
 * elements by path, and it saves a screenshot of each pop-up.
 */
#include "accounts/facebook/FacebookProxy.h"
#include "engine/localization/LocalizationInstaller.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/settings/ISettingsManager.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/settingswindow/SettingsManager.h"
#include "ui/SharedUiTest.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;

namespace Testing {
namespace {

using namespace CV::Framework::SettingsWindow;

/// A scene with the settings window's own classes, which no scene of the game installs.
struct FrameworkSettingsWindow : SharedUiTest {
  FrameworkSettingsWindow() {
    Plumtide::Scenes::Generic::Settings::RegisterSettingsWindowViews();
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    Services->Bind<CV::Framework::Core::Pause::PauseManager>().NonLazy();
    Plumtide::Services::Settings::InstallSettings(*Services);
    Services->Create<Plumtide::Services::Localization::LocalizationInstaller>()->InstallBindings(*Services);
    CV::Framework::Facebook::FacebookInstaller::InstallBindings(*Services);
    Enter(CV::Framework::SettingsWindow::Installers::DefaultSettingsInstaller::InstallBindings);
  }
};

TEST_F(FrameworkSettingsWindow, OpensItsSettingsAndLanguagePopUpsFromTheGamesTemplates) {
  auto& manager = *Resolve<ISettingsManager>();
  manager.ShowSettingsPopUp();
  player.WaitFor("settingsPopUp/music");
  StepFor(500ms);
  player.Screenshot("settings-framework");
  player.Tap("settingsPopUp/language");
  player.WaitFor("languagePopUp");
  StepFor(800ms);
  // The path names the whole pop-up, so one language written in its own tongue is enough to show
  // that the list has been filled. It need not be the selected one.
  EXPECT_THAT(player.TextOf("languagePopUp"), testing::HasSubstr("Deutsch"));
  player.Screenshot("settings-framework-language");
}

}  // namespace
}  // namespace Testing
