#include "framework/config/localization/LocalizationManager.h"
#include "platform/assets/Sprite.h"
#include "platform/device/Browser.h"
#include "platform/host/Application.h"
#include "platform/outside/HelpDesk.h"
#include "platform/outside/LocalNotifications.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "profile/player/IPTDProfileModel.h"
#include "server/analytics/LogReports.h"
#include "server/analytics/Reports.h"
#include "services/helpdesk/HelpshiftService.h"
#include "services/support/SupportMessages.h"
#include "support/journey/Journey.h"

namespace Testing {
namespace {

using Device = Journey;

TEST_F(Device, ThePlayersLoadingIsReportedAndThePushIdLinkedAndALeavingPlayerIsRemindedToReturn) {
  Arrive();
  const Path reports = data / "server" / Plumtide::Server::Reports::FileName;
  // The report can arrive after the hub is up, and its file may not exist before the first one, so
  // existence is tested ahead of each read.
  ASSERT_TRUE(StepUntil([&] {
    return Files::Exists(reports) && Contains(Files::Read(reports), R"("eventType":"appLoadingClubhouseScreen")");
  }));
  // A new guest comes to the clubhouse without the login screen.
  for (const char* step : {"appLoadingSplashScreen", "appLoadingPreloadingScreen"}) {
    EXPECT_TRUE(Contains(Files::Read(reports), step)) << step;
  }
  ASSERT_TRUE(StepUntil([&] { return server.AccountOf(UserId()).ExternalIdentifiers.contains("oneSignal"); }));

  const auto& device = Get<Platform::LocalNotifications>();
  EXPECT_TRUE(device.Scheduled().empty());
  // The pause is raised by hand and no frame is stepped before the count is read, so the reminders
  // have to be scheduled within the call itself.
  Application::PauseChanged().Raise(true);
  // Two reminders, and one for the energy while it is low.
  const bool energyLow = *Get<Plumtide::IPTDProfileModel>().Energy() < 40;
  // The energy reminder depends on the balance at the pause: 39 gives three reminders, 40 gives
  // two.
  EXPECT_EQ(device.Scheduled().size(), energyLow ? 3U : 2U);
  Application::PauseChanged().Raise(false);
  EXPECT_TRUE(device.Scheduled().empty());
}

/// The one report that the server keeps, as its files.
std::map<std::string, std::string> KeptReport(const Path& folder) {
  std::map<std::string, std::string> files;
  // Keyed by the bare file name. A file that the report lacks reads as an empty string through the
  // map's operator[], so the check on its content fails instead of throwing.
  for (const Path& file : Files::List(folder)) files[file.filename()] = Files::Read(file);
  return files;
}

TEST_F(Device, AMailToSupportGoesWithTheLogAndTheScreenAndTheServerAsksForTheLogAgain) {
  Arrive();
  // The interceptor is registered for good and may be called after a failed assertion has left
  // this body, so it shares ownership of the list instead of referring to a local.
  const auto links = std::make_shared<std::vector<std::string>>();
  Platform::Browser::Intercept({Lifetime::Forever(), [links](const std::string& url) { links->push_back(url); }});
  const std::vector<std::string>& opened = *links;

  // Without the log there is nothing to wait for: the link is opened before the call returns, as
  // the next check expects.
  Send(CV::Framework::Support::Signals::SupportSendSignal{.IncludeLog = false});
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], "mailto:support@plumtide.example?subject=Plumtide%20bingo%20support%20letter&body=");

  Send(CV::Framework::Support::Signals::SupportSendSignal{.IncludeLog = true});
  ASSERT_TRUE(StepUntil([&] { return opened.size() == 2; }));
  const std::string& mail = opened[1];
  const std::size_t guid = mail.find("Log%20guid%3A%20");
  // Checked before the position is used: npos + 16 wraps round to 15, and the id would be cut from
  // the wrong place without an error.
  ASSERT_NE(guid, std::string::npos) << mail;
  // The marker is 16 characters long in its escaped form, and the id after it is a GUID of 36
  // characters, hyphens included.
  const std::string id = mail.substr(guid + 16, 36);
  EXPECT_TRUE(Contains(mail, "player%20" + std::to_string(UserId()))) << mail;

  const Path reports = data / "server" / Plumtide::Server::LogReports::FolderName;
  ASSERT_EQ(Files::List(reports, "report.json").size(), 1U);
  auto kept = KeptReport(Files::List(reports, "report.json")[0].parent_path());
  // The id in the mail is also the report's description, which is what ties a letter to its log.
  EXPECT_TRUE(Contains(kept["report.json"], R"("description":")" + id + R"(")")) << kept["report.json"];
  EXPECT_TRUE(Contains(kept["report.json"], R"("reportType":"SUPPORT")"));
  EXPECT_TRUE(Contains(kept["log.txt"], "ClubhouseBootstrap"));
  EXPECT_TRUE(Platform::Sprite::Decode(AsBytes(kept["screenshot.png"])));

  server->Get<Plumtide::Server::LogReports>().RequestLog(UserId(), "");
  ASSERT_TRUE(StepUntil([&] { return Files::List(reports, "report.json").size() == 2; }));
  kept = KeptReport(Files::List(reports, "report.json")[1].parent_path());
  EXPECT_TRUE(Contains(kept["report.json"], R"("email":"feedback@plumtide.example")")) << kept["report.json"];
  // The report that the server asked for goes out without a mail, so the count stays at the two
  // links from before.
  EXPECT_EQ(opened.size(), 2U);
  Platform::Browser::Intercept({});
}

TEST_F(Device, SupportAnswersInTheLiveChatWhichTheHudThenOffersAndTheQuestionsUnfold) {
  Arrive();
  EXPECT_FALSE(player.Sees("clubhouseHud/liveChat"));
  // The help popup of the settings opens it so.
  auto& helpDesk = Get<CV::Framework::Helpshift::IHelpshiftService>();
  helpDesk.ShowConversation(std::string(CV::Framework::Helpshift::HelpshiftConstants::DefaultConversationConfig));
  player.WaitFor("helpDesk");
  // Send waits for a message that says something, greyed as a tap on it would send nothing.
  EXPECT_FALSE(player.CanTap("helpDesk/send"));
  player.Type("helpDesk/message", "   ");
  EXPECT_FALSE(player.CanTap("helpDesk/send"));
  player.Type("helpDesk/message", "My cards are gone");
  player.Tap("helpDesk/send");
  EXPECT_FALSE(player.CanTap("helpDesk/send"));
  // A reference to the live conversation, so the wait below sees the answer when it is added.
  const auto& conversation = Get<Platform::LocalHelpDesk>().Conversation();
  ASSERT_TRUE(StepUntil([&] { return conversation.size() == 2; }));
  EXPECT_TRUE(conversation[0].FromPlayer);
  EXPECT_TRUE(Contains(conversation[1].Body, "Plumtide support"));
  StepFor(1s);
  player.Screenshot("helpdesk-conversation");
  player.Tap("helpDesk/close");
  player.WaitUntilGone("helpDesk");

  // The conversation stays open, so the HUD offers it again.
  player.Tap("clubhouseHud/liveChat");
  player.WaitFor("helpDesk");
  player.Tap("helpDesk/close");

  helpDesk.ShowFAQs(std::nullopt);
  player.WaitFor("helpDeskFaqs");
  player.Tap("helpDeskFaqs/fold");
  StepFor(500ms);
  player.Screenshot("helpdesk-questions");
  player.Tap("helpDeskFaqs/close");
  player.WaitUntilGone("helpDeskFaqs");
}

TEST_F(Device, SupportAnswersInTheGamesLanguage) {
  Arrive();
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("de");
  StepFrames(2);
  Get<CV::Framework::Helpshift::IHelpshiftService>().ShowConversation(
      std::string(CV::Framework::Helpshift::HelpshiftConstants::DefaultConversationConfig));
  player.WaitFor("helpDesk");
  for (const char* message : {"Meine Karten sind weg", "Und meine Münzen"}) {
    player.Type("helpDesk/message", message);
    player.Tap("helpDesk/send");
    StepFor(500ms);
  }
  const auto& conversation = Get<Platform::LocalHelpDesk>().Conversation();
  // Each message gets its answer: entries 0 and 2 are the player's, 1 and 3 the support's.
  ASSERT_TRUE(StepUntil([&] { return conversation.size() == 4; }));
  EXPECT_TRUE(Contains(conversation[1].Body, "Plumtide-Support")) << conversation[1].Body;
  EXPECT_TRUE(Contains(conversation[3].Body, "Gespräch")) << conversation[3].Body;
  StepFor(1s);
  player.Screenshot("helpdesk-conversation-de");
  // The language belongs to a singleton that outlives this body, and other journeys compare
  // English texts.
  CV::Framework::Localization::Core::LocalizationManager::Instance()->ChangeLanguage("en");
}

}  // namespace
}  // namespace Testing
