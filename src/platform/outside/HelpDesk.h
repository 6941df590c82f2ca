#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/json/Json.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// How the help desk's identity check failed.
enum class HelpDeskAuthFailure { TokenNotProvided, TokenInvalid, Unknown };
DESCRIBE_ENUM(HelpDeskAuthFailure, TokenNotProvided, TokenInvalid, Unknown)

/// The outside help desk: a live chat with support staff and the questions that are asked often, shown over the
/// game. Its options and event data are JSON objects. It reports to the listener, perhaps from other threads.
class IHelpDeskSdk {
 public:
  struct Listener {
    Callback<void(const std::string& eventName, const Json& eventData)> HandleEvent;
    Callback<void(HelpDeskAuthFailure reason)> AuthenticationFailed;
  };

  virtual ~IHelpDeskSdk() = default;
  virtual void Install(const std::string& appId, const std::string& domainName, const Json& installConfig) = 0;
  virtual void SetEventsListener(Listener listener) = 0;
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

/// The key of this install's identity tokens, which the help desk checks. Made at the first use and kept as the
/// other secrets are; never shipped with the game.
std::string HelpDeskIdentityKey();

/// Stands in for it on the desktop: it keeps each call as a line for the tests, checks the identity token with this
/// install's key, and reports conversations through its listener. `Shown` tells what it would show.
class LocalHelpDesk final : public Object, public IHelpDeskSdk {
 public:
  DESCRIBE_BASES(LocalHelpDesk, IHelpDeskSdk)

  void Install(const std::string& appId, const std::string& domainName, const Json& installConfig) override;
  void SetEventsListener(Listener listener) override { _listener = std::move(listener); }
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
  /// Tells the listener of an event, as the help desk does.
  void Report(const std::string& eventName, Json data);

  std::vector<std::string> Calls;
  /// "conversation", "faqs", a section or a question, when one is shown.
  Event<std::string, Json> Shown;

 private:
  Listener _listener;
  std::optional<std::string> _userId;
  int _unread = 0;
};

}  // namespace Platform
