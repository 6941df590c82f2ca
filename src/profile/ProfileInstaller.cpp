/*
 * Declares to the container how the profile's classes are bound, in three functions that a caller
 * can run separately: the player's profile, the account info and the avatars. They keep no state
 * of their own and construct none of the classes by hand.
 */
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
  container.Bind<PTDLevelStrategy>().NonLazy();
  container.Bind<PTDProfileModel>().NonLazy();
  container.Bind<PTDProfileService>().NonLazy();
}

void InstallAccountInfo(Container& container) {
  // AccountInfoService is bound by its life cycle interfaces alone; code that needs the account
  // asks for IAccountInfo, which the next binding ties to AccountInfo.
  container.Bind<AccountInfoService>().Only<IInitializable, IDisposable>();
  container.Bind<AccountInfo>().Only<IAccountInfo>();
}

void InstallAvatars(Container& container) {
  container.Bind<DesktopGallery>();
  container.Bind<DesktopCamera>();
  container.Bind<DesktopShareSheet>();
  container.Bind<CameraSystem>().Only<ICameraSystem>().NonLazy();
  container.Bind<AvatarConfig>();
  container.Bind<ObjectUserConfig<AvatarData>>().NonLazy();
  container.Bind<AvatarService>().NonLazy();
  // Upload and Remove are private and are reached through signals, which the proxy subscribes to
  // in OnInitialize and drops in OnDispose, so this list has to keep IInitializable and
  // IDisposable.
  container.Bind<AvatarProxy>()
      .Only<CV::Framework::HttpClient::Rest::AccessTokenProxy, CV::Framework::HttpClient::Rest::RestProxy,
            CV::Framework::HttpClient::Rest::IRestProxy, IInitializable, IDisposable>()
      .NonLazy();
  container.Bind<DefaultPermissionRequestDialogProvider>().Only<IPermissionRequestDialogProvider>().NonLazy();
}

}  // namespace Plumtide::Profile
