#include "profile/ProfileInstaller.h"

#include "platform/container/Container.h"
#include "platform/host/DesktopMedia.h"
#include "profile/avatars/AvatarConfig.h"
#include "profile/avatars/AvatarProxy.h"
#include "profile/avatars/AvatarService.h"
#include "profile/avatars/CameraSystem.h"
#include "profile/avatars/PermissionRequestDialogProvider.h"
#include "profile/player/AccountInfo.h"
#include "profile/player/PTDProfileModel.h"
#include "profile/player/PTDProfileService.h"

using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;

namespace Plumtide::Profile {

using namespace CV::Framework::Avatars;
using namespace CV::Framework::Profile;

void InstallProfile(Container& container) {
  container.Bind<PTDLevelStrategy>();
  container.Bind<PTDProfileModel>();
  container.Bind<PTDProfileService>();
}

void InstallAccountInfo(Container& container) {
  container.Bind<AccountInfo>();
  container.Bind<AccountInfoService>();
}

void InstallAvatars(Container& container) {
  container.Bind<DesktopGallery>();
  container.Bind<DesktopCamera>();
  container.Bind<DesktopShareSheet>();
  container.Bind<CameraSystem>();
  container.Bind<AvatarConfig>();
  container.Bind<ObjectUserConfig<AvatarData>>().NonLazy();
  container.Bind<AvatarProxy>();
  container.Bind<AvatarService>();
  container.Bind<DefaultPermissionRequestDialogProvider>();
}

}  // namespace Plumtide::Profile
