/*
 * Lets the avatar service follow a lasting denial of camera or gallery access with a dialog. In
 * the default provider the two public methods differ only in the picture source they pass on, and
 * one private method does the rest.
 */
#pragma once

#include "platform/container/Inject.h"
#include "platform/outside/Media.h"
#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::Avatars {

// An optional dependency of AvatarService, which shows no dialog without it. The caller supplies
// the texts.
class IPermissionRequestDialogProvider {
 public:
  virtual ~IPermissionRequestDialogProvider() = default;
  virtual void ShowCameraPermissionRequestDialog(const PermissionDialogData& data) = 0;
  virtual void ShowGalleryPermissionRequestDialog(const PermissionDialogData& data) = 0;
};

/// Offers, in the system's own dialog, to open the settings.
class DefaultPermissionRequestDialogProvider final : public Object, public IPermissionRequestDialogProvider {
 public:
  DESCRIBE_BASES(DefaultPermissionRequestDialogProvider, IPermissionRequestDialogProvider)

  void ShowCameraPermissionRequestDialog(const PermissionDialogData& data) override { Show(*_camera, data); }
  void ShowGalleryPermissionRequestDialog(const PermissionDialogData& data) override { Show(*_gallery, data); }

 private:
  void Show(IPictureSource& source, const PermissionDialogData& data);

  Inject<ICamera> _camera;
  Inject<IGallery> _gallery;
};

}  // namespace CV::Framework::Avatars
