// The settings pop-up of the hub, by taps in the real game against the local server.

#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "framework/settings/ISettingsServiceModel.h"
#include "net/codec/Protocol.h"
#include "platform/device/Browser.h"
#include "platform/device/Clipboard.h"
#include "platform/widgets/Toggle.h"
#include "profile/animationsettings/PTDSettingsServiceModel.h"
#include "server/core/Sockets.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using CV::Framework::Core::PersistenceData::IPersistenceDataService;
using CV::Framework::Settings::ISettingsServiceModel;
using CV::Framework::Settings::SettingsServiceData;

// Every test here arrives at the map first and then opens the pop-up by taps. A switch is judged
// from up to three sides: the toggle on screen (IsOn), the running service model, and the
// persisted record (Stored). Quit followed by ArriveAtTheMap then shows what outlives a restart.
struct Settings : Journey {
  // Needs the top bar within reach, so a test that has the pop-up open closes it or quits before
  // calling this again.
  void OpenSettings() {
    player.Tap("topBar/settings");
    player.WaitFor("settingsPopUp");
    StepFor(500ms);
  }

  /// From the settings, the help with its questions.
  void OpenHelp() {
    OpenSettings();
    player.Tap("settingsPopUp/help");
    player.WaitFor("helpPopUp/question");
    StepFor(500ms);
  }

  // Reads the widget and not the model, so a pop-up that draws a stale value is caught even when
  // the model is right.
  bool IsOn(std::string_view path) const { return player.Find(path)->GetComponent<Platform::Toggle>()->IsOn(); }

  // Loads afresh on each call, so call it after the change to be checked. With no record to load
  // it yields default-constructed settings instead of failing.
  static SettingsServiceData Stored() {
    return Get<IPersistenceDataService>().TryLoad<SettingsServiceData>().value_or(SettingsServiceData{});
  }
};

TEST_F(Settings, MusicAndSoundsAreSwitchedAtOnceAndStayAsTheyWereLeft) {
  ArriveAtTheMap();
  OpenSettings();
  player.Screenshot("settings");
  // The taps below flip whatever is set, so music has to start switched on for the first tap to
  // mean off.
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
  // A reopened pop-up must take its toggles from the kept settings, not from their initial look.
  OpenSettings();
  EXPECT_FALSE(IsOn("settingsPopUp/music"));
  EXPECT_FALSE(IsOn("settingsPopUp/sound"));

  Quit();
  ArriveAtTheMap();
  OpenSettings();
  EXPECT_FALSE(IsOn("settingsPopUp/music"));
  // Flips music from off back to on, which shows that the restored toggle still drives both the
  // model and the record.
  player.Tap("settingsPopUp/music");
  StepFor(300ms);
  EXPECT_TRUE(*Get<ISettingsServiceModel>().MusicActive());
  EXPECT_TRUE(Stored().MusicActive);
}

TEST_F(Settings, AGuestIsWarnedBeforeLoggingOutAndOnlyTheSecondButtonLogsOut) {
  ArriveAtTheMap();
  OpenSettings();
  player.Tap("settingsPopUp/logout");
  player.WaitFor("dialog");
  StepFor(400ms);
  player.Screenshot("settings-guest-logout");
  player.Tap("dialog/first");
  // Leaves a mistaken logout time to happen before the state is checked.
  StepFor(600ms);
  EXPECT_EQ(State(), AppState::Clubhouse);

  // The settings are still open beneath the closed dialog, so the button is tapped without opening
  // them again.
  player.Tap("settingsPopUp/logout");
  player.WaitFor("dialog");
  StepFor(400ms);
  player.Tap("dialog/second");
  WaitForState(AppState::Login, 40s);
}

TEST_F(Settings, TheLanguageSwitchesEveryScreenAtOnceAndIsKept) {
  ArriveAtTheMap();
  OpenSettings();
  player.Tap("settingsPopUp/language");
  player.WaitFor("languagePopUp");
  StepFor(500ms);
  player.Screenshot("settings-language");
  EXPECT_THAT(player.TextOf("languagePopUp"), testing::HasSubstr("Deutsch"));
  const auto languages = player.Find("languagePopUp")->GetComponentsInChildren<Platform::Toggle>();
  // An assertion that ends the test, as the indexing below needs both toggles.
  ASSERT_EQ(languages.size(), 2U);
  EXPECT_TRUE(languages[0]->IsOn());
  EXPECT_FALSE(languages[1]->IsOn());

  player.Tap("languagePopUp/de");
  StepFor(500ms);
  EXPECT_EQ(*Get<ISettingsServiceModel>().LanguageCode(), "de");
  EXPECT_EQ(Stored().LanguageCode, "de");
  // The toggle found before the tap is asked again, so the pop-up has to keep its widgets through
  // the switch and not build new ones.
  EXPECT_FALSE(languages[0]->IsOn());
  // Neither the open pop-up nor the HUD is reopened here: both must change their texts in place.
  EXPECT_THAT(player.TextOf("languagePopUp"), testing::HasSubstr("Sprache"));
  EXPECT_EQ(player.TextOf("clubhouseHud/play"), "Spielen!");
  player.Screenshot("settings-language-de");

  player.Tap("languagePopUp/close");
  player.WaitFor("settingsPopUp");
  StepFor(500ms);
  EXPECT_THAT(player.TextOf("settingsPopUp"), testing::HasSubstr("Einstellungen"));
  Quit();
  ArriveAtTheMap();
  OpenSettings();
  EXPECT_THAT(player.TextOf("settingsPopUp"), testing::HasSubstr("Einstellungen"));
}

TEST_F(Settings, HelpUnfoldsItsAnswersAndSendsThePlayerToSupportMailWithTheLog) {
  ArriveAtTheMap();
  OpenHelp();
  EXPECT_THAT(player.TextOf("helpPopUp"), testing::HasSubstr("How do I mark a number?"));
  EXPECT_FALSE(player.Sees("helpPopUp/question/answer"));

  player.Tap("helpPopUp/question/fold");
  StepFor(300ms);
  EXPECT_THAT(player.TextOf("helpPopUp/question/answer"), testing::HasSubstr("Tap a number on your card"));
  player.Screenshot("settings-help");
  player.Tap("helpPopUp/question/fold");
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("helpPopUp/question/answer"));

  // Shared ownership: the callback keeps its own copy of the pointer, so the list lives as long as
  // either the test or the browser's hook holds it.
  const auto links = std::make_shared<std::vector<std::string>>();
  Platform::Browser::Intercept({Lifetime::Forever(), [links](const std::string& url) { links->push_back(url); }});
  player.Tap("helpPopUp/support");
  // The link may come some frames after the tap. Without one the test ends here, since front()
  // must not be called on an empty vector.
  ASSERT_TRUE(StepUntil([&] { return !links->empty(); }));
  EXPECT_THAT(links->front(), testing::StartsWith("mailto:"));
  // The text travels inside a URL, so "Log guid: " appears percent-encoded, with %20 for a space
  // and %3A for the colon.
  EXPECT_THAT(links->front(), testing::HasSubstr("Log%20guid%3A%20"));
  Platform::Browser::Intercept({});
}

// A desktop without a mail program: the report still goes up, and the player gets its id and the address to copy.
TEST_F(Settings, WriteToUsWithoutAMailProgramShowsTheAddressAndTheReportsIdToCopy) {
  ArriveAtTheMap();
  OpenHelp();
  const auto links = std::make_shared<std::vector<std::string>>();
  Platform::Browser::Intercept({Lifetime::Forever(), [links](const std::string& url) { links->push_back(url); }},
                               false);
  player.Tap("helpPopUp/support");
  player.WaitFor("helpPopUp/mailUnavailable", 10s);
  StepFor(500ms);
  Platform::Browser::Intercept({});
  // The mail is tried exactly once, even though it does not open.
  ASSERT_EQ(links->size(), 1u);
  // The wait is over: the loader lets taps through again.
  EXPECT_TRUE(player.CanTap("helpPopUp/mailUnavailable/copy"));
  // The sheet stands alone in the window: no question or button of the help peeks out half covered around it.
  EXPECT_FALSE(player.Sees("helpPopUp/support"));
  EXPECT_FALSE(player.Sees("helpPopUp/liveChat"));
  EXPECT_FALSE(player.Sees("helpPopUp/question"));
  const std::string details = player.TextOf("helpPopUp/mailUnavailable/details");
  EXPECT_THAT(details, testing::HasSubstr("support@plumtide.example"));
  // The mail that could not open names the same report.
  const std::string guid = details.substr(details.rfind('\n') + 1);
  // The id is what follows the last line break, and a GUID in its hyphenated form has 32 digits
  // and 4 hyphens. Without a line break, rfind gives npos, npos + 1 wraps to 0 and the whole text
  // is taken; the address alone has 24 characters and would fail here.
  EXPECT_EQ(guid.size(), 36u);
  EXPECT_THAT(links->front(), testing::HasSubstr(guid));
  player.Screenshot("settings-help-nomail-en");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFrames(2);
  player.Screenshot("settings-help-nomail-de");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("en");
  StepFrames(2);

  player.Tap("helpPopUp/mailUnavailable/copy");
  // Compared with the text read before the language changes, so English must be back by now.
  EXPECT_EQ(Platform::Clipboard::Text(), details);
  player.Tap("helpPopUp/mailUnavailable/ok");
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("helpPopUp/mailUnavailable"));
  EXPECT_TRUE(player.Sees("helpPopUp/support"));
  EXPECT_TRUE(player.Sees("helpPopUp/question"));
}

TEST_F(Settings, WriteToUsWhoseReportCannotGoUpStopsWaitingAndShowsWhereToWrite) {
  ExpectError("The log report could not be sent: the connection was lost");
  ArriveAtTheMap();
  OpenHelp();
  const auto links = std::make_shared<std::vector<std::string>>();
  // Unlike in the test above, links are not refused here, so the sheet can only come from the
  // failed report.
  Platform::Browser::Intercept({Lifetime::Forever(), [links](const std::string& url) { links->push_back(url); }});
  // The connection drops once the report's first chunk has reached the server; the rest is lost.
  server.Faults().Delay(Nio::Protocol::C_BUG_REPORT, 0s);
  player.Tap("helpPopUp/support");
  // A delay of zero holds nothing up and serves as a marker: it stops being pending once the first
  // such message arrives. Cutting the sockets before that would test a report that never began.
  ASSERT_TRUE(StepUntil([&] { return !server.Faults().IsPending(Nio::Protocol::C_BUG_REPORT); }, 10s));
  server->Get<Plumtide::Server::Sockets>().CutAll();

  player.WaitFor("helpPopUp/mailUnavailable", 15s);
  StepFor(500ms);
  Platform::Browser::Intercept({});
  EXPECT_TRUE(links->empty()) << "no mail names a report that did not go up";
  EXPECT_TRUE(player.CanTap("helpPopUp/mailUnavailable/copy"));
  EXPECT_EQ(player.TextOf("helpPopUp/mailUnavailable/title"), "The report did not go out");
  // Exact equality, where the other test looks for a part: the address stands alone, with no id of
  // a report that never arrived.
  EXPECT_EQ(player.TextOf("helpPopUp/mailUnavailable/details"), "support@plumtide.example");
  player.Screenshot("settings-help-reportfailed-en");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFrames(2);
  EXPECT_EQ(player.TextOf("helpPopUp/mailUnavailable/title"), "Der Bericht ging nicht raus");
  player.Screenshot("settings-help-reportfailed-de");
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("en");
  StepFrames(2);

  player.Tap("helpPopUp/mailUnavailable/ok");
  StepFor(300ms);
  EXPECT_FALSE(player.Sees("helpPopUp/mailUnavailable"));
  // Asks for CanTap and not just Sees, so a loader left over the help would fail the test: the
  // player must be able to try again.
  EXPECT_TRUE(player.CanTap("helpPopUp/support"));
}

}  // namespace
}  // namespace Testing
