#include "social/SocialInstaller.h"

#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "social/friends/FacebookConnectionController.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "social/friends/FriendService.h"
#include "social/friends/FriendServiceModel.h"
#include "social/friends/ui/PTDFriendListWindow.h"
#include "social/party/GameInviteToast.h"

namespace Plumtide::Services::Friends {

void InstallFriends(Container& container) {
  container.Bind<FriendServiceModel>().NonLazy();
  container.Bind<FriendService>().NonLazy();
  container.Bind<FacebookConnectionController>().Only<IInitializable, IDisposable>();
  container.Bind<CV::Framework::FriendList::Config::FriendsConfig>();
  container.Bind<FriendLpsConfig>();
}

void RegisterSocialViews() {
  ViewTypes::Register<GameInviteToastView, FriendAvatarComponentView>();
  RegisterFriendListViews();
}

}  // namespace Plumtide::Services::Friends
