#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container/Inject.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/json/Json.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/Task.h"

namespace Platform {

/// How the help desk's identity check failed.
enum class HelpDeskAuthFailure { TokenNotProvided, TokenInvalid, Unknown };
DESCRIBE_ENUM(HelpDeskAuthFailure, TokenNotProvided, TokenInvalid, Unknown)

/// The outside help desk: a live chat with support staff and the questions that are asked often, shown over the
/// game. Its options and event data are JSON objects. It reports to its event handlers, perhaps from other threads.
class IHelpDeskSdk {
 public:
  struct EventHandlers {
    Callback<void(const std::string& eventName, const Json& eventData)> HandleEvent;
    Callback<void(HelpDeskAuthFailure reason)> AuthenticationFailed;
  };

  virtual ~IHelpDeskSdk() = default;
  virtual void Install(const std::string& appId, const std::string& domainName, const Json& installConfig) = 0;
  virtual void SetEventsListener(EventHandlers handlers) = 0;
  virtual void ShowConversation(const Json& config) = 0;
  virtual void ShowFAQs(const std::optional<Json>& config) = 0;
  virtual void ShowFAQSection(const std::string& sectionId, const std::optional<Json>& config) = 0;
  virtual void ShowSingleFAQ(const std::string& faqId, const std::optional<Json>& config) = 0;
  virtual void ClearAnonymousUserOnLogin(bool shouldClear) = 0;
  /// "userId", "userName", "userAuthToken", "userEmail".
  virtual void Login(const std::map<std::string, std::string>& userData) = 0;
  virtual void Logout() = 0;
  virtual void LeaveBreadcrumb(const std::string& breadcrumb) = 0;
  virtual void ClearBreadcrumbs() = 0;
  virtual void SetSDKLanguage(const std::string& locale) = 0;
  /// The answer comes as a "receivedUnreadMessageCount" event.
  virtual void RequestUnreadMessageCount(bool fromServer) = 0;
  virtual void RegisterPushToken(const std::string& token) = 0;
};

/// The help desk's own log, kept on the device beside its conversations: the latest lines, each with its weight and
/// a tag. It takes lines before the help desk is installed, and from any thread.
class HelpDeskLog {
 public:
  enum class Level { Debug, Warning, Error };
  struct Line {
    Level Weight = Level::Debug;
    std::string Tag;
    std::string Message;
    bool operator==(const Line&) const = default;
  };
  /// Older lines make room for newer ones.
  static constexpr std::size_t Capacity = 100;

  static void Debug(std::string_view tag, std::string_view message) { Write(Level::Debug, tag, message); }
  static void Warning(std::string_view tag, std::string_view message) { Write(Level::Warning, tag, message); }
  static void Error(std::string_view tag, std::string_view message) { Write(Level::Error, tag, message); }
  /// Oldest first.
  static std::vector<Line> Lines();

 private:
  static void Write(Level weight, std::string_view tag, std::string_view message);
};

class LocalHelpDesk;

/// One message of a help-desk conversation.
struct HelpDeskLine {
  DESCRIBE(HelpDeskLine, (), (FromPlayer, Body))
  bool FromPlayer = false;
  std::string Body;
};

/// The screens of the help desk's stand-in, shown over the game.
class IHelpDeskScreens {
 public:
  virtual ~IHelpDeskScreens() = default;
  /// Until the player closes it.
  virtual Task<> ShowConversation(Ref<LocalHelpDesk> desk) = 0;
  /// The questions, or one section, or one question.
  virtual Task<> ShowFaqs(std::optional<std::string> sectionId, std::optional<std::string> faqId) = 0;
};

/// The key of this install's identity tokens, which the help desk checks. Made at the first use and kept as the
/// other secrets are; never shipped with the game.
std::string HelpDeskIdentityKey();

/// The id of this install's conversation, which the help desk's server knows it by. Made at the first use and kept in
/// the preferences; a stored one that is no such id is replaced, since it goes into the address of the server's route.
std::string HelpDeskConversationId();

/// Stands in for it on the desktop: it keeps each call as a line for the tests, checks the identity token with this
/// install's key, shows its conversation and questions through the screens that are bound, and has the player's
/// messages answered by the help desk's server, which the local server plays at `ServerUrl`.
class LocalHelpDesk final : public Object, public IHelpDeskSdk {
 public:
  DESCRIBE_BASES(LocalHelpDesk, IHelpDeskSdk)

  void Install(const std::string& appId, const std::string& domainName, const Json& installConfig) override;
  void SetEventsListener(EventHandlers handlers) override { _handlers = std::move(handlers); }
  void ShowConversation(const Json& config) override;
  void ShowFAQs(const std::optional<Json>& config) override;
  void ShowFAQSection(const std::string& sectionId, const std::optional<Json>& config) override;
  void ShowSingleFAQ(const std::string& faqId, const std::optional<Json>& config) override;
  void ClearAnonymousUserOnLogin(bool shouldClear) override;
  void Login(const std::map<std::string, std::string>& userData) override;
  void Logout() override;
  void LeaveBreadcrumb(const std::string& breadcrumb) override { Calls.push_back("LeaveBreadcrumb " + breadcrumb); }
  void ClearBreadcrumbs() override { Calls.emplace_back("ClearBreadcrumbs"); }
  void SetSDKLanguage(const std::string& locale) override { Calls.push_back("SetSDKLanguage " + locale); }
  void RequestUnreadMessageCount(bool fromServer) override;
  void RegisterPushToken(const std::string& token) override;

  /// Support staff write to the player: the message counts as unread until the conversation is shown.
  void ReceiveMessage(const std::string& body);
  /// What the player writes goes to the server, and its answer follows.
  Task<> Write(std::string body);
  const std::vector<HelpDeskLine>& Conversation() const { return _conversation; }
  bool IsConversationShown() const { return _conversationShown; }
  /// Tells the listener of an event, as the help desk does.
  void Report(const std::string& eventName, Json data);

  std::vector<std::string> Calls;
  /// "conversation", "faqs", a section or a question, when one is shown.
  Event<std::string, Json> Shown;
  Event<> ConversationChanged;
  /// Without a slash at its end. Empty: nobody answers.
  std::string ServerUrl;
  /// The two letters of the language that the player reads, which support answers in, as the help desk on a device
  /// takes the device's. Unset: the server's own.
  std::function<std::string()> Language;

 private:
  Task<> Converse();
  Task<> ShowFaqs(std::optional<std::string> sectionId, std::optional<std::string> faqId);

  InjectOptional<IHelpDeskScreens> _screens;
  EventHandlers _handlers;
  std::optional<std::string> _userId;
  std::vector<HelpDeskLine> _conversation;
  bool _conversationShown = false;
  int _unread = 0;
};

}  // namespace Platform
