/*
 * Both kinds of login end in Prepare, which turns reachability and consent into an outcome and
 * queues it with its callback. The callbacks run only from Update, so the owner of the service has
 * to keep calling it. A consent once given is remembered in the preferences, and that lets a quick
 * login succeed without a prompt.
 */
#include "platform/outside/AppleAuthService.h"

#include "platform/outside/ConsentPrompt.h"
#include "platform/storage/Preferences.h"

namespace Platform {
namespace {

constexpr const char* AppleName = "Apple";
constexpr std::string_view AuthorizedKey = "LocalApple.Authorized";
constexpr int CanceledCode = 1001;
constexpr int FailedCode = 1004;

AppleCredential CredentialOfUser(AppleLoginOptions options) {
  const LocalIdentity user = LocalIdentity::For(AppleName);
  AppleCredential credential{.User = user.UserId, .IdentityToken = ToBytes(user.Token)};
  if (options.IncludeEmail) credential.Email = user.UserId + "@relay.example";
  if (options.IncludeFullName) credential.FullName = "Sam Pippin";
  return credential;
}

}  // namespace

void LocalAppleAuthService::QuickLogin(Answer answer) {
  Prepare(std::move(answer), Preferences::HasKey(AuthorizedKey), {});
}

Task<> LocalAppleAuthService::AskUser(AppleLoginOptions options, Answer answer) {
  // The short circuit keeps the prompt closed while the service is unreachable; Prepare then
  // reports 1004, not 1001.
  const bool isAuthorized = Reachable && co_await _prompt->Ask(AppleName);
  if (isAuthorized) Preferences::SetInt(AuthorizedKey, 1);
  Prepare(std::move(answer), isAuthorized, options);
}

void LocalAppleAuthService::Prepare(Answer answer, bool isAuthorized, AppleLoginOptions options) {
  AppleAuthOutcome outcome;
  if (!Reachable) {
    outcome.Error = {FailedCode, "Apple cannot be reached"};
  } else if (!isAuthorized) {
    outcome.Error = {CanceledCode, "The authorization was canceled"};
  } else {
    outcome.Credential = CredentialOfUser(options);
  }
  _ready.emplace_back(std::move(answer), std::move(outcome));
}

void LocalAppleAuthService::Update() {
  // The queue is swapped for an empty one before the loop, so an answer may start another login:
  // its outcome lands in the new queue and waits for the next Update.
  for (const auto& [answer, outcome] : std::exchange(_ready, {})) answer(outcome);
}

}  // namespace Platform
