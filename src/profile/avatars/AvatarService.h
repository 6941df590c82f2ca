/*
 * Ties avatar loading, uploading and removal to the injected downloader, signal bus, picture
 * sources and stored user data. Public calls only start the work; the outcome of an upload or
 * removal arrives later in the private result handlers. Those handlers hang on one listening
 * scope, filled by Initialize and renewed by Dispose, and they rely on the pending callbacks and
 * the player's name kept here between calls.
 */
#pragma once

#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/downloads/AssetDownloader.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/outside/Media.h"
#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::PlatformNetClient {
class IPlatformNetClient;
}

namespace CV::Framework::Avatars {

class IPermissionRequestDialogProvider;
struct AvatarConfig;
struct DeleteAvatarResultSignal;
struct UploadAvatarResultSignal;

class AvatarService final : public Object, public IAvatarService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(AvatarService, IAvatarService)
  static constexpr int MaxUploadPictureSize = 1024;

  void Initialize() override;
  // Drops the subscriptions that Initialize tied to the scope.
  void Dispose() override { _listening.Renew(); }

  void QueueLoadAvatar(const AvatarModelRequest& request) override;
  void UploadAvatar(const TextureUploadConfig& config, const TextureUploadParameters& parameters) override;
  void UploadFromGallery(std::string pickTitle, UploadConfig config, TextureUploadParameters parameters,
                         const std::optional<PermissionDialogData>& dialogData = {}) override;
  void TakeImageFromCamera(UploadConfig config, TextureUploadParameters parameters, bool preferFrontCamera,
                           const std::optional<PermissionDialogData>& dialogData = {}) override;
  void RemoveAvatar() override;

 private:
  std::string GetAvatarUrlPath(std::string_view name, const AvatarSize& size) const;
  Task<> UploadChosen(IPictureSource::Choice choice, UploadConfig config, TextureUploadParameters parameters);
  void OnUploadResult(const UploadAvatarResultSignal& result);
  void OnDeleteResult(const DeleteAvatarResultSignal& result);

  Inject<AssetDownloading::IAssetDownloader<Sprite>> _downloader;
  Inject<AvatarConfig> _config;
  Inject<PlatformNetClient::IPlatformNetClient> _netClient;
  Inject<UserConfig::ObjectBased::Config::IObjectUserConfig<AvatarData>> _avatarData;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IGallery> _gallery;
  Inject<ICamera> _camera;
  // May be unbound, so it has to be tested before use.
  InjectOptional<IPermissionRequestDialogProvider> _permissionDialogs;
  Scope _listening{this};
  // Callbacks of the upload sent last; a new upload replaces them.
  UploadConfig _upload;
  // The player's own name, empty until a user response or a rename signal brings it. Only the
  // removal of an avatar reads it.
  std::string _userName;
};

}  // namespace CV::Framework::Avatars
