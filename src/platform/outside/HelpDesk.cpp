#include "platform/outside/HelpDesk.h"

#include "platform/core/EngineLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"

namespace Platform {
namespace {

constexpr std::string_view KeyFile = "HelpDeskIdentityKey";

}  // namespace

std::string HelpDeskIdentityKey() {
  const Path file = Paths::Data() / KeyFile;
  if (const auto stored = Files::TryRead(file)) {
    if (const auto key = KeyStore::Unprotect(AsBytes(*stored))) return ToText(*key);
  }
  const std::string key = Crypto::ToBase64(Crypto::RandomBytes(32));
  Files::Write(file, ToText(KeyStore::Protect(AsBytes(key))));
  return key;
}

void LocalHelpDesk::Install(const std::string& appId, const std::string& domainName, const Json& installConfig) {
  Calls.push_back(fmt::format("Install {} {} {}", appId, domainName, installConfig.Dump()));
}

void LocalHelpDesk::ShowConversation(const Json& config) {
  Calls.push_back("ShowConversation " + config.Dump());
  _unread = 0;
  Shown.Raise("conversation", config);
  Report("helpshiftSessionStarted", Json::Object());
  Report("conversationStart", Json::Object({{"message", ""}}));
}

void LocalHelpDesk::ShowFAQs(const std::optional<Json>& config) {
  Calls.push_back("ShowFAQs " + config.value_or(Json()).Dump());
  Shown.Raise("faqs", config.value_or(Json()));
}

void LocalHelpDesk::ShowFAQSection(const std::string& sectionId, const std::optional<Json>& config) {
  Calls.push_back("ShowFAQSection " + sectionId);
  Shown.Raise("section " + sectionId, config.value_or(Json()));
}

void LocalHelpDesk::ShowSingleFAQ(const std::string& faqId, const std::optional<Json>& config) {
  Calls.push_back("ShowSingleFAQ " + faqId);
  Shown.Raise("faq " + faqId, config.value_or(Json()));
}

void LocalHelpDesk::ClearAnonymousUserOnLogin(bool shouldClear) {
  Calls.push_back(fmt::format("ClearAnonymousUserOnLogin {}", shouldClear));
}

void LocalHelpDesk::Login(const std::map<std::string, std::string>& userData) {
  // The token itself stays out of the calls, as it stays out of every log.
  Calls.push_back("Login " + (userData.contains("userId") ? userData.at("userId") : std::string()));
  const auto token = userData.find("userAuthToken");
  if (token == userData.end() || token->second.empty()) {
    if (_listener.AuthenticationFailed) _listener.AuthenticationFailed(HelpDeskAuthFailure::TokenNotProvided);
    return;
  }
  const std::string userId = userData.contains("userId") ? userData.at("userId") : "";
  const std::string expected = Crypto::ToBase64(Crypto::HmacSha256(AsBytes(HelpDeskIdentityKey()), AsBytes(userId)));
  if (token->second != expected) {
    if (_listener.AuthenticationFailed) _listener.AuthenticationFailed(HelpDeskAuthFailure::TokenInvalid);
    return;
  }
  _userId = userId;
}

void LocalHelpDesk::Logout() {
  Calls.emplace_back("Logout");
  _userId.reset();
  _unread = 0;
}

void LocalHelpDesk::RequestUnreadMessageCount(bool fromServer) {
  Calls.push_back(fmt::format("RequestUnreadMessageCount {}", fromServer));
  Report("receivedUnreadMessageCount", Json::Object({{"count", _unread}, {"fromCache", !fromServer}}));
}

void LocalHelpDesk::RegisterPushToken(const std::string& /*token*/) { Calls.emplace_back("RegisterPushToken"); }

void LocalHelpDesk::ReceiveMessage(const std::string& body) {
  ++_unread;
  Report("messageAdd", Json::Object({{"type", "txt"}, {"body", body}}));
}

void LocalHelpDesk::Report(const std::string& eventName, Json data) {
  if (_listener.HandleEvent) _listener.HandleEvent(eventName, data);
}

}  // namespace Platform
