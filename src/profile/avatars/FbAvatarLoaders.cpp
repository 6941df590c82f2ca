/*
 * Fetches the player's profile picture from Facebook in two loaders, both of which start the
 * Facebook service in Initialize. The first waits for the login, asks the graph for a JSON
 * description and downloads the picture from the URL inside; it also listens for new accounts and
 * uploads the picture for those created with Facebook. The second asks the graph for the picture
 * itself under a short time limit, and reports readiness from two flags that its startup tasks set
 * independently. Either gives an empty sprite when it gets no usable picture.
 */
#include "profile/avatars/FbAvatarLoaders.h"

#include "accounts/login/LoginFlowSignals.h"
#include "accounts/users/ISsoInfoService.h"
#include "framework/core/logging/CVLog.h"
#include "platform/json/Json.h"
#include "platform/network/Http.h"
#include "platform/tasks/Waits.h"
#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::Avatars {
namespace {

constexpr Seconds NewAccountTimeout = 5s;

/// None for the silhouette that Facebook shows in place of a picture.
std::optional<std::string> PictureUrlOf(std::string_view answer) {
  // An answer that can't be parsed becomes an empty Json, so the lookups find nothing and the
  // result is none.
  const Json picture = Json::TryParse(answer).value_or(Json())["data"];
  // Only an explicit false passes, so an answer without the flag is treated like a silhouette.
  const bool isOwn = picture["is_silhouette"] == Json(false) && picture["url"].GetKind() == Json::Kind::Text;
  return isOwn ? std::optional(picture["url"].AsText()) : std::nullopt;
}

}  // namespace

void FbAvatarLoader::Initialize() {
  _signalSubscriber->Subscribe(this, &FbAvatarLoader::OnAccountCreated);
  StartFacebook();
}

Task<> FbAvatarLoader::StartFacebook() {
  co_await _facebook->Init();
  if (!_facebook->IsInitialized()) co_return;
  const FacebookAnswer status = co_await _facebook->RetrieveLoginStatus();
  if (!status.Error.empty()) {
    CVLog::Log(LogType::LoadFbAvatar, "Error: {0}", status.Error);
  } else if (!status.Token) {
    CVLog::Log(LogType::LoadFbAvatar, "Failure: Access Token could not be retrieved");
  }
}

Task<bool> FbAvatarLoader::WaitForLogin(Seconds timeout) {
  co_return IsInitedAndLoggedIn() || co_await WaitUntil([this] { return IsInitedAndLoggedIn(); }, timeout);
}

Task<Sprite> FbAvatarLoader::LoadAvatar(Seconds timeout) {
  if (!co_await WaitForLogin(timeout)) co_return Sprite();
  // With redirect=false the graph answers with JSON in place of the image, which is what makes the
  // silhouette check possible.
  const GraphResult result = co_await _facebook->QueryGraph("me/picture?type=normal&redirect=false");
  if (!result.Error.empty()) {
    CVLog::Log(LogType::LoadFbAvatar, "Error: {0}", result.Error);
    co_return Sprite();
  }
  const std::optional<std::string> url = PictureUrlOf(ToText(result.Body));
  if (!url) co_return Sprite();
  const HttpResponse picture = co_await Http::Send(this, {.Address = *url, .LargestBody = LargestDownload});
  co_return picture.Succeeded() ? Sprite::Decode(picture.Body) : Sprite();
}

Task<> FbAvatarLoader::OnAccountCreated(Login::Login2::Signals::AccountCreatedSignal signal) {
  // LoadAvatar waits for the login too, but waiting here first keeps a login that never comes from
  // being logged as a failed picture.
  if (signal.RegistrationMethod != Login::Login2::Providers::LoginMethod::Facebook ||
      !co_await WaitForLogin(NewAccountTimeout))
    co_return;
  if (const Sprite picture = co_await LoadAvatar(NewAccountTimeout)) {
    _avatarService->UploadAvatar({picture}, {.TypesToProcess = TypeToProcess::All});
  } else {
    CVLog::LogError(LogType::LoadFbAvatar, "Couldn't load fb avatar due to error or user's avatar is default");
  }
}

}  // namespace CV::Framework::Avatars

namespace Plumtide::Profile::Avatars {
namespace {

constexpr Seconds PictureTimeout = 2s;

}  // namespace

void PTDFbAvatarLoader::Initialize() {
  // Neither task is awaited, so IsInitedAndLoggedIn stays false until both have succeeded, in
  // whichever order they finish.
  StartFacebook();
  CheckLink();
}

Task<> PTDFbAvatarLoader::StartFacebook() {
  co_await _facebook->Init();
  if (!_facebook->IsInitialized()) co_return;
  const FacebookAnswer status = co_await _facebook->RetrieveLoginStatus();
  _isFBInited = status.Error.empty() && status.Token;
}

Task<> PTDFbAvatarLoader::CheckLink() {
  const auto info = co_await _ssoInfoService->GetSsoConnectionInfo();
  _ssoFBActive = info && info->FacebookConnected;
}

Task<Sprite> PTDFbAvatarLoader::LoadAvatar() {
  // Without redirect=false the body is the image itself, so it is decoded directly and there is no
  // silhouette check.
  const Task<GraphResult> query = _facebook->QueryGraph("me/picture?type=normal");
  // Unscaled time keeps the limit at two real seconds even if game time is slowed or paused.
  co_await CompletesWithin(query.Untyped(), PictureTimeout, TimeKind::Unscaled);
  // A query still running at the limit hasn't completed successfully, so it ends like an error,
  // with no sprite.
  const bool hasPicture = query.IsCompletedSuccessfully() && query.Result().Error.empty();
  co_return hasPicture ? Sprite::Decode(query.Result().Body) : Sprite();
}

}  // namespace Plumtide::Profile::Avatars
