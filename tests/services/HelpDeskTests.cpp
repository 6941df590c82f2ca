/*
 * Covers the help desk integration from the service and its model down to the local desk and its
 * log. The fixture binds a local desk that lists the calls made to it, and Says sends an event the
 * other way, from the desk to the game. Sending EndParamsSignal is what the tests use to get the
 * desk installed, and changes of the login state log the player in and out. Further cases check
 * the views on event data, the stored conversation id and the log strategy.
 */
#include "framework/config/params/ParamMessages.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "platform/crypto/Crypto.h"
#include "platform/outside/HelpDesk.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "services/helpdesk/HelpshiftLogStrategy.h"
#include "services/helpdesk/HelpshiftService.h"
#include "support/PlayerFixture.h"

using CV::Framework::Configs::Signals::EndParamsSignal;
using CV::Framework::Helpshift::Configs::HelpshiftConversationConfig;
using CV::Framework::Helpshift::Configs::HelpshiftMainConfig;
using CV::Framework::Helpshift::Configs::HelpshiftSdkConfig;
using CV::Framework::Helpshift::Data::HelpshiftUserData;
using CV::Framework::Helpshift::Data::Events::HelpshiftAuthFailureEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftConversationStartEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftConversationStatusEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftCsatSubmitEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftMessageAddEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftReceivedUnreadMessageCountEventData;
using CV::Framework::Helpshift::Data::Events::HelpshiftWidgetToggleEventData;
using CV::Framework::Helpshift::Models::HelpshiftServiceModel;
using CV::Framework::Helpshift::Settings::HelpshiftInitializationSettings;
using CV::Framework::Helpshift::Signals::HelpshiftAuthenticationFailedSignal;
using CV::Framework::Helpshift::Signals::HelpshiftChangeUserSignal;
using CV::Framework::SharedModels::Login::LoginState;
using CV::Framework::SharedModels::Login::SharedLoginModel;
using Platform::HelpDeskLog;
using Plumtide::Services::Helpshift::Providers::PTDHelpshiftConfigProvider;

namespace CV::Framework::Helpshift {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct HelpDesk : PlayerFixture, DataFolder {
  HelpDesk() {
    // The desk and the login model are bound as instances, so that a test can read the calls and
    // change the login state directly.
    Services->BindInstance(desk);
    Services->BindInstance(login);
    Services->Bind<PTDHelpshiftConfigProvider>();
    Services->Bind<Plumtide::Services::Helpshift::PTDHelpshiftMetadataProvider>();
    Services->Bind<HelpshiftMainConfig>();
    Services->Bind<HelpshiftSdkConfig>();
    Services->Bind<HelpshiftConversationConfig>();
    Installer::HelpshiftInstaller::InstallBindings(*Services);
    // The ping interval of 60 is in seconds: the polling test steps 61 to get exactly one more
    // request.
    Services->BindInstance(std::make_shared<HelpshiftInitializationSettings>(
        HelpshiftInitializationSettingsData{.DomainName = "desk.local",
                                            .AndroidAppId = "app",
                                            .UnreadMessagesPingInterval = 60,
                                            .UnreadMessagesRequestAsync = true}));
    // Created with the container, since no test resolves it.
    Services->Bind<Plumtide::Services::Helpshift::HelpshiftTracker>().NonLazy();
    Services->Start();
  }

  IHelpshiftService& Service() { return Get<HelpshiftService>(); }
  HelpshiftServiceModel& Model() { return Get<HelpshiftServiceModel>(); }

  /// What the help desk says, as it reaches the game a frame later.
  void Says(const std::string& eventName, Json data = Json::Object()) {
    // Clearing first means that the calls a test reads afterwards are those that this event
    // caused.
    desk->Calls.clear();
    desk->Report(eventName, std::move(data));
    StepFrames();
  }

  std::shared_ptr<Platform::LocalHelpDesk> desk = std::make_shared<Platform::LocalHelpDesk>();
  std::shared_ptr<SharedLoginModel> login = Make<SharedLoginModel>();
};

TEST_F(HelpDesk, TheConversationInstallsTheHelpDeskOnceAndShowsWithTheServersSwitches) {
  // The text "YES" does not turn logging on: the Install call below still carries enableLogging
  // false.
  Get<HelpshiftSdkConfig>().EnableLogging = "YES";
  // The conversation is asked for before the parameters have ended. Still there is a single
  // Install, and it comes ahead of ShowConversation.
  Service().ShowConversation(std::string(HelpshiftConstants::DefaultConversationConfig));
  Signals->Send(EndParamsSignal());
  EXPECT_THAT(desk->Calls,
              ElementsAre(R"(Install app desk.local {"enableInAppNotification":false,"enableLogging":false})",
                          "RequestUnreadMessageCount true", "RequestUnreadMessageCount true",
                          R"(ShowConversation {"fullPrivacy":false,"customMetadata":{}})"));
}

TEST_F(HelpDesk, ThePlayerLogsInWithATokenOfThisInstallsKeyThatIsNeverLogged) {
  // Record returns a list that keeps growing, so the sizes checked further down count from here
  // on.
  const auto& failures = Record<HelpshiftAuthenticationFailedSignal>();
  const auto& changes = Record<HelpshiftChangeUserSignal>();
  Signals->Send(EndParamsSignal());
  Get<Profile>().SetUserId(12345);
  // The user id has to be in the profile before this state is set, because the change of state
  // starts the login that uses it.
  login->SetState(LoginState::SignedInGameServerIdle);
  StepFrames();
  EXPECT_THAT(desk->Calls, testing::Contains("Login 12345"));
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(changes, SizeIs(1));

  const std::string key = Platform::HelpDeskIdentityKey();
  // 44 characters is the Base64 length of 32 bytes: eleven groups of four.
  EXPECT_EQ(key.size(), 44U);
  EXPECT_FALSE(WasLogged(key));
  // Computes the HMAC of the user id again, keyed with the key's text as it stands and not with
  // its decoded bytes, to check that this value stays out of the log as well.
  EXPECT_FALSE(WasLogged(Crypto::ToBase64(Crypto::HmacSha256(AsBytes(key), AsBytes("12345")))));
  const HelpshiftUserData user("12345", "Nell", "false", "token");
  // Four values go into the user data, but the map has only these three keys.
  EXPECT_THAT(user.Map(), ElementsAre(testing::Key("userAuthToken"), testing::Key("userId"), testing::Key("userName")));

  login->SetState(LoginState::SignOutGameServer);
  EXPECT_THAT(desk->Calls, testing::Contains("Logout"));
  EXPECT_THAT(changes, SizeIs(2));
}

TEST_F(HelpDesk, AnOpenConversationPollsTheUnreadCountThatTheModelShows) {
  Signals->Send(EndParamsSignal());
  Says("conversationStart", Json::Object({{"message", "hi"}}));
  EXPECT_EQ(*Model().IsConversationOpen, true);
  // Opening the conversation asks for the count at once; the next request comes only with the
  // ping, after 60 seconds.
  EXPECT_THAT(desk->Calls, ElementsAre("RequestUnreadMessageCount true"));
  desk->Calls.clear();
  StepFor(61s);
  EXPECT_THAT(desk->Calls, ElementsAre("RequestUnreadMessageCount true"));

  Says("receivedUnreadMessageCount", Json::Object({{"count", 3}, {"fromCache", false}}));
  EXPECT_EQ(*Model().UnreadMessages, 3);
  // The end of the session resets the 3 unread messages to 0 without a new count from the desk.
  Says("helpshiftSessionEnded");
  EXPECT_EQ(*Model().UnreadMessages, 0);
  // Event names are told apart by case; this spelling with a capital C is checked only for being
  // logged.
  Says("ConversationStart");
  EXPECT_TRUE(WasLogged("Event received ConversationStart"));
  // Without its "open" key the status reads as not open, so the empty data closes the
  // conversation.
  Says("conversationStatus", Json::Object());
  EXPECT_EQ(*Model().IsConversationOpen, false);

  Says("conversationResolved");
  // Longer than one ping interval, so a poll that was still running would show up in the calls.
  StepFor(61s);
  EXPECT_THAT(desk->Calls, IsEmpty());
}

// Each view reads its own keys; a key that is missing, and data that is missing altogether, read as the defaults.
TEST(HelpDeskEvents, EachViewReadsItsKeysAndMissingOnesAsDefaults) {
  using Data = std::optional<Json>;
  // The fold puts a bar before each value but the first, so an empty text still keeps its place:
  // two empty ids and false give "||false".
  const auto join = [](const auto& first, const auto&... rest) {
    return (fmt::format("{}", first) + ... + fmt::format("|{}", rest));
  };
  // Each row holds the event's JSON, a reader that joins the view's values, the text expected for
  // that JSON, and the text expected when the keys or the whole data are missing.
  const struct {
    const char* Text;
    std::function<std::string(const Data&)> Read;
    const char *Full, *Empty;
  } cases[] = {
      {R"({"message":"token expired"})",
       [&](const Data& data) { return join(HelpshiftAuthFailureEventData(data).Message()); }, "token expired", ""},
      {R"({"message":"Hello"})",
       [&](const Data& data) { return join(HelpshiftConversationStartEventData(data).Message()); }, "Hello", ""},
      {R"({"latestIssueId":"7","latestIssuePublishId":"12","open":true})",
       [&](const Data& data) {
         const HelpshiftConversationStatusEventData view(data);
         return join(view.LatestIssueId(), view.LatestIssuePublishId(), view.IsIssueOpen());
       },
       "7|12|true", "||false"},
      {R"({"rating":4,"additionalFeedback":"quick"})",
       [&](const Data& data) {
         const HelpshiftCsatSubmitEventData view(data);
         return join(view.CsatRating(), view.AdditionalFeedback());
       },
       "4|quick", "0|"},
      {R"({"type":"txt","body":"Where are my coins?"})",
       [&](const Data& data) {
         const HelpshiftMessageAddEventData view(data);
         return join(view.MessageType(), view.MessageBody());
       },
       "txt|Where are my coins?", "|"},
      {R"({"count":5000000000,"fromCache":true})",
       [&](const Data& data) {
         // The count of 5000000000 does not fit into 32 bits, so the view has to read it as a
         // wider number.
         const HelpshiftReceivedUnreadMessageCountEventData view(data);
         return join(view.MessageCount(), view.FromCache());
       },
       "5000000000|true", "0|false"},
      {R"({"visible":true})", [&](const Data& data) { return join(HelpshiftWidgetToggleEventData(data).SdkVisible()); },
       "true", "false"},
  };
  for (const auto& [text, read, full, empty] : cases) {
    // Names the row by its JSON when one of the three checks fails, since they share the same
    // lines.
    SCOPED_TRACE(text);
    EXPECT_EQ(read(Json::Parse(text)), full);
    EXPECT_EQ(read(Json::Object()), empty);
    EXPECT_EQ(read(std::nullopt), empty);
  }

  // The text form is the view's name and its data as JSON; a view made without data shows null,
  // not an empty object.
  EXPECT_EQ(HelpshiftWidgetToggleEventData(Json::Parse(R"({"visible":false})")).ToString(),
            R"(HelpshiftWidgetToggleEventData :: {"visible":false})");
  EXPECT_EQ(HelpshiftMessageAddEventData().ToString(), "HelpshiftMessageAddEventData :: null");
  // A value of another type than the key's is no default.
  EXPECT_ANY_THROW(HelpshiftWidgetToggleEventData(Json::Parse(R"({"visible":"yes"})")).SdkVisible());
}

// The conversation's id goes into the address of the server's route, so a stored one that is no id, as a damaged or
// edited preferences file holds it, is replaced; the one that it makes is kept.
TEST_F(HelpDesk, AStoredConversationIdThatIsNoIdIsReplacedByANewOne) {
  for (const std::string stored :
       {R"(5)", R"("")", R"("../../users/7/avatar")", R"("a b")", R"("x?y=1#")", R"(["0f"])", R"({"id":"0f"})"}) {
    SCOPED_TRACE(stored);
    // The stored value is pasted in as raw JSON, so the rows can be a number, an array or an
    // object as well as a text with characters that no id has.
    Files::Write(Paths::Data() / "preferences.json", R"({"PT_HelpDeskConversation":)" + stored + "}");
    // Preferences are kept in memory, so the file written above counts only after it is read
    // again.
    Preferences::ReadAfresh();
    const std::string id = Platform::HelpDeskConversationId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // Reading the file once more shows that the new id was stored and does not just live in
    // memory.
    Preferences::ReadAfresh();
    EXPECT_EQ(Platform::HelpDeskConversationId(), id);
  }
  // An id need not have the shape of the generated ones: letters of both cases, digits and hyphens
  // are enough for "7d2c-Ab" to be kept.
  Files::Write(Paths::Data() / "preferences.json", R"({"PT_HelpDeskConversation":"7d2c-Ab"})");
  Preferences::ReadAfresh();
  EXPECT_EQ(Platform::HelpDeskConversationId(), "7d2c-Ab");
}

// The strategy and the minimum level belong to CVLog as a whole and not to the fixture, so the
// destructor takes both back; otherwise they would carry over into later tests.
struct HelpDeskLogLines : testing::Test {
  HelpDeskLogLines() { CVLog::AddStrategy(HelpshiftLogStrategyFactory::GetDebugLogStrategy(), true); }
  ~HelpDeskLogLines() override {
    CVLog::Uninstall();
    CVLog::ResetMinLogLevel();
  }

  // The log is shared by the whole process and may hold lines of earlier tests, so only the end is
  // taken. The minimum keeps the start inside the list when it has fewer lines than asked for.
  static std::vector<HelpDeskLog::Line> Latest(std::size_t count) {
    const auto lines = HelpDeskLog::Lines();
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
  }
};

TEST_F(HelpDeskLogLines, EachKindGoesInAtItsWeightTaggedWithTheKindAndWhatTheLevelHoldsBackNever) {
  using enum HelpDeskLog::Level;
  CVLog::SetMinLogLevel(LogType::Helpshift, LogLevel::Info);
  // Logged without a level, this line ranks below Info and is held back, while the next one names
  // Info and passes.
  CVLog::Log(LogType::Helpshift, "held back {0}", 1);
  CVLog::Log(LogType::Helpshift, LogLevel::Info, "Opened {0}", "conversation");
  CVLog::LogWarning(LogType::Helpshift, "slow");
  CVLog::LogError(LogType::Helpshift, "failed");
  CVLog::LogAssertion(LogType::Helpshift, "odd");
  CVLog::LogException(std::runtime_error("broken"));

  // Month and day are not padded in the time. The kind is filled up to ten characters and followed
  // by a space, then the log type, which stays blank for the exception. An assertion goes in at
  // the Debug weight, though its tag says Assert.
  const std::string at = "2025-1-15 12-00-00.000 ";
  EXPECT_THAT(Latest(5), ElementsAre(HelpDeskLog::Line{Debug, "Log", at + "Log        Helpshift Opened conversation"},
                                     HelpDeskLog::Line{Warning, "Warning", at + "Warning    Helpshift slow"},
                                     HelpDeskLog::Line{Error, "Error", at + "Error      Helpshift failed"},
                                     HelpDeskLog::Line{Debug, "Assert", at + "Assert     Helpshift odd"},
                                     HelpDeskLog::Line{Error, "Exception", at + "Exception   : broken"}));
  // Searches all the lines, not only the latest five, so the held back line cannot hide further
  // up.
  EXPECT_FALSE(std::ranges::any_of(HelpDeskLog::Lines(), [](const HelpDeskLog::Line& line) {
    return line.Message.find("held back") != std::string::npos;
  }));
}

TEST(HelpDeskLogTest, KeepsOnlyTheLatestLines) {
  // Writes one line more than fits, 0 up to Capacity, so "0" drops out and "1" becomes the oldest.
  // This also pushes out whatever earlier tests left, so the log needs no clearing first.
  for (std::size_t line = 0; line <= HelpDeskLog::Capacity; ++line) HelpDeskLog::Debug("Log", std::to_string(line));
  const auto lines = HelpDeskLog::Lines();
  ASSERT_EQ(lines.size(), HelpDeskLog::Capacity);
  EXPECT_EQ(lines.front().Message, "1");
  EXPECT_EQ(lines.back().Message, std::to_string(HelpDeskLog::Capacity));
}

}  // namespace
}  // namespace CV::Framework::Helpshift
