/*
 * Declares the game's friend service, which plugs into the base service through its virtual hooks
 * and adds message handlers of its own. The base applies a friend sync first and then calls the
 * hook, so the overrides work on a model that has already changed. The further handlers are
 * subscribed in OnInitialize under the base's Listening scope and so end with it.
 */
#pragma once

#include "social/friends/FriendListService.h"
#include "social/friends/IPTDFriendService.h"

namespace CV::Framework::Customization {
class IInventoryManager;
}
namespace CV::Framework::Avatars {
class IAvatarService;
}
namespace Plumtide::Services::NPC {
class INpcFactory;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}
namespace Plumtide::PlatformClient::Messages::Sync::Friends {
struct FriendClaimLevelUpGiftSync;
struct FriendshipUpdateSync;
struct UpdateListFriendshipLevelMessageSync;
struct VisitClubhouseSync;
}  // namespace Plumtide::PlatformClient::Messages::Sync::Friends

namespace Plumtide::Services::Friends {

using Domain::FriendPtr;

class FriendServiceModel;

/// Adds the game's own to the friend list: NPC friends from the inventory, avatars, friendship levels and visits.
class FriendService final : public CV::Framework::Friends::FriendListService, public IPTDFriendService {
 public:
  DESCRIBE_BASES(FriendService, FriendListService, IPTDFriendService)

  /// Marks the game items that are townspeople.
  static constexpr int NpcAccountRequirement = 2048;

  void VisitFriend(int userId) override;
  // Null until a visit has been granted.
  FriendPtr GetVisitedFriend() const override { return _visitedFriend; }

 private:
  using User = CV::Framework::Friends::User;

  void OnInitialize() override;
  bool IsValidFriend(const User& user) const override;
  // Runs for NPCs too, since the base calls it even for a user who fails IsValidFriend.
  void OnSuccessAddFriendHandle(const CV::Framework::Friends::AddFriendMessageSync& message) override;
  void OnUpdateFriend(const CV::Framework::Friends::UpdateFriendMessageSync& message) override;

  void OnLevelList(const PlatformClient::Messages::Sync::Friends::UpdateListFriendshipLevelMessageSync& sync);
  void OnLevelUpdate(const PlatformClient::Messages::Sync::Friends::FriendshipUpdateSync& sync);
  void OnVisitAnswered(const PlatformClient::Messages::Sync::Friends::VisitClubhouseSync& sync);
  void OnClaimAnswered(const PlatformClient::Messages::Sync::Friends::FriendClaimLevelUpGiftSync& sync);
  // Can run repeatedly: the model replaces an NPC it already knows and keeps its friendship.
  void SetNpcFriends();
  void LoadAvatar(const User& user);

  // Has to be the same object as the base's model, because OnUpdateFriend looks up here what the
  // base has just stored there.
  Inject<FriendServiceModel> _friends;
  Inject<CV::Framework::Avatars::IAvatarService> _avatarService;
  Inject<CV::Framework::Customization::IInventoryManager> _inventoryManager;
  Inject<NPC::INpcFactory> _npcFactory;
  Inject<Profile::IPTDProfileModel> _profileModel;
  // Held by the service itself, so it outlasts the friend's removal from the list until the next
  // granted visit.
  FriendPtr _visitedFriend;
};

}  // namespace Plumtide::Services::Friends
