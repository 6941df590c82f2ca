/*
 * Moves avatars between the player's device and the server: loads go by URL to the downloader,
 * while uploads and removals go out as signals whose results come back to handlers subscribed in
 * Initialize. A picture from the gallery or camera passes a permission check, then decoding and
 * shrinking, before it joins the direct upload path. The callbacks of an upload wait in one shared
 * slot for the result signal, so Initialize has to run before an upload can be answered.
 * Successful results also update the stored AvatarData, and a removal clears the player's cached
 * pictures under the name learned from user signals.
 */
#include "profile/avatars/AvatarService.h"

#include "accounts/users/UsersSignals.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/shared/UserSignals.h"
#include "net/client/IPlatformNetClient.h"
#include "platform/storage/Files.h"
#include "profile/avatars/AvatarConfig.h"
#include "profile/avatars/AvatarSignals.h"
#include "profile/avatars/ImageFormats.h"
#include "profile/avatars/PermissionRequestDialogProvider.h"

namespace CV::Framework::Avatars {
namespace {

// Keeps a refusal given just now apart from one that stood before the call, since only the latter
// leads to the settings dialog.
enum class Access { Granted, JustRefused, DeniedForGood };

/// Asks the player if that is still open. `refusal` says what cannot be done if they refuse.
Access AccessTo(IPictureSource& source, std::string_view sourceName, std::string_view refusal) {
  // The check comes first, so a player who has already granted access or denied it for good isn't
  // asked again. Any other state falls through to the request.
  const MediaPermission permission = source.CheckPermission();
  CVLog::Log(LogType::Avatars, "AvatarManager. {0} permission: {1}", sourceName, permission);
  if (permission == MediaPermission::Granted) return Access::Granted;
  if (permission == MediaPermission::Denied) return Access::DeniedForGood;

  const MediaPermission answer = source.RequestPermission();
  if (answer == MediaPermission::Granted) return Access::Granted;
  CVLog::LogError(LogType::Avatars, "{0} because of permission: {1}", refusal, answer);
  // Covers each answer but Granted, even Denied, so a player who has just said no isn't shown a
  // second dialog at once.
  return Access::JustRefused;
}

void LogFailure(std::string_view action, const std::optional<HttpClient::Rest::ErrorInfo>& error) {
  CVLog::LogError(LogType::Avatars, "Failed to {0} avatar. Error {1}: {2}.", action,
                  error ? std::to_string(error->Code) : "", error ? error->Message : std::nullopt);
}

}  // namespace

void AvatarService::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &AvatarService::OnUploadResult);
  _signalSubscriber->Subscribe(_listening, this, &AvatarService::OnDeleteResult);
  _signalSubscriber->Subscribe(_listening, [this](const UserRenamedSignal& signal) { _userName = signal.NewUserName; });
  _signalSubscriber->Subscribe(_listening, [this](const Users::Rest::Response::UserInfoResponse& response) {
    // A failed or empty response leaves the last known name in place.
    if (response.Success && response.UserInfo) _userName = response.UserInfo->Name;
  });
}

std::string AvatarService::GetAvatarUrlPath(std::string_view name, const AvatarSize& size) const {
  return _config->GetAvatarUrlPath(name, size, _netClient->ServerUrl());
}

void AvatarService::QueueLoadAvatar(const AvatarModelRequest& request) {
  const std::string url = GetAvatarUrlPath(request.UserName, request.AvatarSize);
  if (url.empty()) return;
  _downloader->Download(url, {this, [onLoaded = request.OnLoaded](const auto& result) { onLoaded(result.Data); }});
}

void AvatarService::UploadFromGallery(std::string pickTitle, UploadConfig config, TextureUploadParameters parameters,
                                      const std::optional<PermissionDialogData>& dialogData) {
  const Access access = AccessTo(*_gallery, "Gallery", "Avatar could not be selected");
  if (access == Access::Granted) {
    UploadChosen(_gallery->PickImage(std::move(pickTitle)), std::move(config), parameters);
  } else if (access == Access::DeniedForGood && dialogData && _permissionDialogs) {
    // Needs both the caller's texts and a bound provider; without either, the request ends with
    // only the log entry.
    _permissionDialogs->ShowGalleryPermissionRequestDialog(*dialogData);
  }
}

void AvatarService::TakeImageFromCamera(UploadConfig config, TextureUploadParameters parameters, bool preferFrontCamera,
                                        const std::optional<PermissionDialogData>& dialogData) {
  const Access access = AccessTo(*_camera, "Camera", "Image could not be taken by the camera");
  if (access == Access::Granted) {
    UploadChosen(_camera->TakePicture(MaxUploadPictureSize, preferFrontCamera), std::move(config), parameters);
  } else if (access == Access::DeniedForGood && dialogData && _permissionDialogs) {
    _permissionDialogs->ShowCameraPermissionRequestDialog(*dialogData);
  }
}

// Takes its arguments by value because it suspends while the player chooses; references to the
// caller's objects could dangle by the time it resumes.
Task<> AvatarService::UploadChosen(IPictureSource::Choice choice, UploadConfig config,
                                   TextureUploadParameters parameters) {
  const std::optional<Path> file = co_await choice;
  if (!file) co_return;
  // An unreadable file is handed on as empty bytes, so the check below covers a failed read as
  // well as a failed decode.
  const Sprite picture = Sprite::Decode(AsBytes(Files::TryRead(*file).value_or("")));
  if (!picture) co_return config.OnFail();
  UploadAvatar({picture.ShrunkTo(MaxUploadPictureSize), config.OnSuccess, config.OnFail}, parameters);
}

void AvatarService::UploadAvatar(const TextureUploadConfig& config, const TextureUploadParameters& parameters) {
  // Stored before the request is sent, so the callbacks are in place however early the result
  // arrives.
  _upload = {config.OnSuccess, config.OnFail};
  _signalSender->Send(UploadAvatarRequest{
      .Avatar = config.Avatar.Encode(FormatOf(parameters.ImageEncodingFormat).Encoding), .Parameters = parameters});
}

void AvatarService::OnUploadResult(const UploadAvatarResultSignal& result) {
  if (!result.Success) {
    LogFailure("upload", result.ErrorInfo);
    return _upload.OnFail();
  }
  CVLog::Log(LogType::Avatars, "Upload avatar success.");
  _upload.OnSuccess();
  AvatarData& data = _avatarData->Data();
  // The count only grows here, while the current version falls back to 0 on removal, so a new
  // avatar gets a number that wasn't used before. After three uploads and a removal the count is 3
  // and the version 0; the next upload makes both 4.
  data.CurrentAvatarVersion = ++data.AvatarsUploaded;
  _avatarData->Save();
}

void AvatarService::RemoveAvatar() { _signalSender->SendEmpty<RemoveAvatarRequest>(); }

void AvatarService::OnDeleteResult(const DeleteAvatarResultSignal& result) {
  if (!result.Success) return LogFailure("delete", result.ErrorInfo);
  CVLog::Log(LogType::Avatars, LogLevel::Trace, "Remove avatar success");
  _avatarData->Data().CurrentAvatarVersion = 0;
  _avatarData->Save();
  // The URLs are built from the name, so without one the cache is left alone; the stored version
  // has been reset by then.
  if (_userName.empty()) return;
  std::vector<std::string> urls;
  // Each size has its own URL in the cache, so all of them have to go, or the removed picture
  // could still turn up in some sizes.
  for (const AvatarSize& size : AvatarSize::Values) urls.push_back(GetAvatarUrlPath(_userName, size));
  _downloader->RemoveFromCache(urls);
}

}  // namespace CV::Framework::Avatars
