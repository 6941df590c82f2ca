/*
 * Represents a login by one stored preference, the list of granted permissions: logging in writes
 * it, and logging out deletes it. The token is not stored but rebuilt on each request from that
 * list and the machine's local identity. Init has to finish first, because until then no token is
 * given out, even if a login is stored.
 */
#include "platform/outside/FacebookService.h"

#include "platform/outside/ConsentPrompt.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Strings.h"

namespace Platform {
namespace {

constexpr const char* ServiceName = "Facebook";
constexpr const char* Unreachable = "Facebook cannot be reached";
constexpr std::string_view GrantedPermissionsKey = "LocalFacebook.GrantedPermissions";
constexpr std::chrono::days TokenLife{60};

}  // namespace

Task<> LocalFacebookService::Init() {
  // The other calls put this failure into their answer; here it is thrown to whoever awaits the
  // task.
  if (!Reachable) throw std::runtime_error(Unreachable);
  co_await NextFrame();
  _initialized = true;
}

std::optional<FacebookToken> LocalFacebookService::CurrentAccessToken() const {
  if (!_initialized || !Preferences::HasKey(GrantedPermissionsKey)) return std::nullopt;
  const LocalIdentity user = LocalIdentity::For(ServiceName);
  // The expiry is counted from the moment of the call, so each request yields a token with 60 days
  // left.
  return FacebookToken{.TokenString = user.Token,
                       .ExpirationTime = Time::UtcNow() + TokenLife,
                       .Permissions = Split(Preferences::GetString(GrantedPermissionsKey), ','),
                       .UserId = user.UserId};
}

Task<FacebookAnswer> LocalFacebookService::LogInWithReadPermissions(std::vector<std::string> permissions) {
  if (!Reachable) co_return {.Error = Unreachable};
  if (!co_await _prompt->Ask(ServiceName)) co_return {.Cancelled = true};
  // Stored before the answer is built, because CurrentAccessToken reads it back and splits it at
  // the commas: email and user_friends are kept as "email,user_friends".
  Preferences::SetString(GrantedPermissionsKey, Join(permissions, ","));
  co_return {.Token = CurrentAccessToken()};
}

void LocalFacebookService::LogOut() { Preferences::DeleteKey(GrantedPermissionsKey); }

Task<FacebookAnswer> LocalFacebookService::RetrieveLoginStatus() {
  co_await NextFrame();
  co_return Reachable ? FacebookAnswer{.Token = CurrentAccessToken()} : FacebookAnswer{.Error = Unreachable};
}

Task<GraphResult> LocalFacebookService::QueryGraph(std::string path) {
  co_await NextFrame();
  if (!Reachable) co_return {.Error = Unreachable};
  if (!IsLoggedIn() || !path.starts_with("me/picture")) co_return {.Error = "The query is not allowed"};
  // With redirect=false in the path the answer is JSON about the picture; without it, the bytes of
  // the picture itself.
  if (Contains(path, "redirect=false")) co_return {.Body = ToBytes(R"({"data":{"is_silhouette":true}})")};
  co_return {.Body = ToBytes(Files::Read(Paths::Content() / "outside/facebook_picture.png"))};
}

}  // namespace Platform
