/*
 * Plays a help desk within the game: calls are recorded, reported to the handlers as named events,
 * and shown on the screens if there are some. A message from the player goes to a server if one is
 * set, and its replies come in through ReceiveMessage. Beside this stand a bounded log shared by
 * the whole process, and an identity key and a conversation id that are kept between runs. Login
 * checks the player's token against that key, so the token must be signed with the same one.
 */
#include "platform/outside/HelpDesk.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

#include "platform/core/EngineLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/network/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

namespace Platform {
namespace {

constexpr std::string_view KeyFile = "HelpDeskIdentityKey";
/// The stored preference with this install's conversation, which its server knows it by.
constexpr std::string_view ConversationKey = "PT_HelpDeskConversation";

// The mutex guards the lines; writers and readers both hold it, so any thread may log.
struct KeptLog {
  std::mutex Mutex;
  std::deque<HelpDeskLog::Line> Lines;
};

// Built on the first call, so it is ready even for a line written during static initialization.
KeptLog& TheLog() {
  static KeptLog log;
  return log;
}

}  // namespace

void HelpDeskLog::Write(Level weight, std::string_view tag, std::string_view message) {
  KeptLog& log = TheLog();
  const std::scoped_lock lock(log.Mutex);
  // The oldest line goes before the new one is added, so the log never grows past Capacity.
  if (log.Lines.size() == Capacity) log.Lines.pop_front();
  log.Lines.push_back({.Weight = weight, .Tag = std::string(tag), .Message = std::string(message)});
}

// Returns a copy made under the lock, so the caller can walk through it while others go on
// writing.
std::vector<HelpDeskLog::Line> HelpDeskLog::Lines() {
  KeptLog& log = TheLog();
  const std::scoped_lock lock(log.Mutex);
  return {log.Lines.begin(), log.Lines.end()};
}

// Returns the stored key, or makes one from 32 random bytes and stores it protected. The key is
// the Base64 text itself: Login feeds its characters to the HMAC without decoding them, and a
// signer has to do the same.
std::string HelpDeskIdentityKey() {
  const Path file = Paths::Data() / KeyFile;
  // If nothing can be read, as on a first run, a key is made silently; the warning is for content
  // that cannot be unprotected.
  if (const auto stored = Files::TryRead(file)) {
    if (const auto key = KeyStore::Unprotect(AsBytes(*stored))) return ToText(*key);
    // The help desk then knows the player as a new one.
    EngineLog::Warning("The help desk's identity key is lost, and a new one is made");
  }
  const std::string key = Crypto::ToBase64(Crypto::RandomBytes(32));
  try {
    Files::Write(file, ToText(KeyStore::Protect(AsBytes(key))));
  } catch (const std::exception& error) {
    EngineLog::Warning(fmt::format("The help desk's identity key is kept for this run only: {}", error.what()));
  }
  return key;
}

std::string HelpDeskConversationId() {
  std::string stored = Preferences::GetString(ConversationKey);
  // The id becomes part of an address in LocalHelpDesk::Write, so a stored value counts only if it
  // has 1 to 64 letters, digits or hyphens. A value such as "a/b" is replaced by a new id. The
  // lambda takes unsigned char because isalnum is undefined for negative values.
  const bool isId = !stored.empty() && stored.size() <= 64 &&
                    std::ranges::all_of(stored, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
  if (isId) return stored;
  std::string id = Crypto::NewGuid();
  Preferences::SetString(ConversationKey, id);
  return id;
}

void LocalHelpDesk::Install(const std::string& appId, const std::string& domainName, const Json& installConfig) {
  Calls.push_back(fmt::format("Install {} {} {}", appId, domainName, installConfig.Dump()));
}

void LocalHelpDesk::ShowConversation(const Json& config) {
  Calls.push_back("ShowConversation " + config.Dump());
  Shown.Raise("conversation", config);
  // A second call while the conversation is open is recorded and raised, but begins no second
  // session.
  if (!_conversationShown) Converse();
}

// Runs one session from start to end. The flag stays on while the screen is awaited, so replies
// that arrive meanwhile are not counted as unread. Without screens the session ends at once, with
// the same events in the same order.
Task<> LocalHelpDesk::Converse() {
  _conversationShown = true;
  _unread = 0;
  Report("helpshiftSessionStarted", Json::Object());
  Report("conversationStart", Json::Object({{"message", ""}}));
  Report("receivedUnreadMessageCount", Json::Object({{"count", 0}, {"fromCache", true}}));
  if (_screens) co_await _screens->ShowConversation(this);
  _conversationShown = false;
  Report("helpshiftSessionEnded", Json::Object());
}

void LocalHelpDesk::ShowFAQs(const std::optional<Json>& config) {
  Calls.push_back("ShowFAQs " + config.value_or(Json()).Dump());
  Shown.Raise("faqs", config.value_or(Json()));
  ShowFaqs(std::nullopt, std::nullopt);
}

void LocalHelpDesk::ShowFAQSection(const std::string& sectionId, const std::optional<Json>& config) {
  Calls.push_back("ShowFAQSection " + sectionId);
  Shown.Raise("section " + sectionId, config.value_or(Json()));
  ShowFaqs(sectionId, std::nullopt);
}

void LocalHelpDesk::ShowSingleFAQ(const std::string& faqId, const std::optional<Json>& config) {
  Calls.push_back("ShowSingleFAQ " + faqId);
  Shown.Raise("faq " + faqId, config.value_or(Json()));
  ShowFaqs(std::nullopt, faqId);
}

// At most one of the two is set: a section, a single question, or neither for the whole list.
Task<> LocalHelpDesk::ShowFaqs(std::optional<std::string> sectionId, std::optional<std::string> faqId) {
  if (_screens) co_await _screens->ShowFaqs(std::move(sectionId), std::move(faqId));
}

// The message joins the conversation and is announced before anything is sent, so it stays there
// even if the server does not answer. Without a server address the work ends at that point. An
// answer of {"replies":["Hi","Bye"]} leads to two calls of ReceiveMessage, in that order.
Task<> LocalHelpDesk::Write(std::string body) {
  _conversation.push_back({.FromPlayer = true, .Body = body});
  ConversationChanged.Raise();
  Report("messageAdd", Json::Object({{"type", "txt"}, {"body", body}}));
  if (ServerUrl.empty()) co_return;
  HttpRequest request{.Address = ServerUrl + "/helpdesk/conversations/" + HelpDeskConversationId() + "/messages",
                      .Method = "POST"};
  request.SetForm({{"body", body}, {"language", Language ? Language() : std::string()}});
  const HttpResponse response = co_await Http::Send(this, std::move(request));
  const auto answer = response.Succeeded() ? Json::TryParse(ToText(response.Body)) : std::nullopt;
  if (!answer) co_return EngineLog::Warning("The help desk's server did not answer: " + response.Error);
  const Json& replies = (*answer)["replies"];
  // An answer whose replies are not an array counts as one without replies.
  if (replies.GetKind() != Json::Kind::Array) co_return;
  for (const Json& reply : replies.Elements()) ReceiveMessage(reply.AsText());
}

void LocalHelpDesk::ClearAnonymousUserOnLogin(bool shouldClear) {
  Calls.push_back(fmt::format("ClearAnonymousUserOnLogin {}", shouldClear));
}

// Accepts the user only if the token equals the Base64 of the HMAC-SHA256 of their id under the
// identity key. A missing or empty token is reported as TokenNotProvided, a different one as
// TokenInvalid, and both leave the current user as it was. A missing id is checked as an empty
// one.
void LocalHelpDesk::Login(const std::map<std::string, std::string>& userData) {
  // The token itself stays out of the calls, as it stays out of every log.
  Calls.push_back("Login " + (userData.contains("userId") ? userData.at("userId") : std::string()));
  const auto token = userData.find("userAuthToken");
  if (token == userData.end() || token->second.empty()) {
    if (_handlers.AuthenticationFailed) _handlers.AuthenticationFailed(HelpDeskAuthFailure::TokenNotProvided);
    return;
  }
  const std::string userId = userData.contains("userId") ? userData.at("userId") : "";
  const std::string expected = Crypto::ToBase64(Crypto::HmacSha256(AsBytes(HelpDeskIdentityKey()), AsBytes(userId)));
  if (token->second != expected) {
    if (_handlers.AuthenticationFailed) _handlers.AuthenticationFailed(HelpDeskAuthFailure::TokenInvalid);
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
  // The count comes from _unread either way; fromServer only decides the flag, so true is reported
  // as fromCache false.
  Report("receivedUnreadMessageCount", Json::Object({{"count", _unread}, {"fromCache", !fromServer}}));
}

void LocalHelpDesk::RegisterPushToken(const std::string& /*token*/) { Calls.emplace_back("RegisterPushToken"); }

// Takes in a message from the help desk, whether it came from the server or from a direct call.
// The count is raised before the events go out, so a handler that asks for it gets the new number.
void LocalHelpDesk::ReceiveMessage(const std::string& body) {
  _conversation.push_back({.FromPlayer = false, .Body = body});
  // What the player sees is read.
  if (!_conversationShown) ++_unread;
  ConversationChanged.Raise();
  Report("messageAdd", Json::Object({{"type", "txt"}, {"body", body}}));
}

// An event that finds no handler is dropped, not kept for one set later.
void LocalHelpDesk::Report(const std::string& eventName, Json data) {
  if (_handlers.HandleEvent) _handlers.HandleEvent(eventName, data);
}

}  // namespace Platform
