/*
 * Extends the friend list service with avatars, friendship levels, clubhouse visits and NPC
 * friends. The base class handles the list itself and calls the overridden hooks here once its
 * model has changed; the further syncs subscribed to here go straight to the friend model. NPC
 * friends do not come from friend syncs but from matching the player's inventory against the item
 * definitions whenever the inventory event fires. Avatars load in the background and find their
 * friend again by id.
 */
#include "social/friends/FriendService.h"

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/customization/IInventoryManager.h"
#include "clubhouse/npc/INpcFactory.h"
#include "framework/core/logging/PTDLogType.h"
#include "net/codec/WireTypes.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/player/IPTDProfileModel.h"
#include "social/friends/FriendServiceModel.h"
#include "social/messages/FriendshipBusMessages.h"

using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::FriendClaimLevelUpGiftStatus;
using Plumtide::PlatformClient::Handlers::Sync::Friends::Domain::VisitClubhouseSyncStatus;
using Plumtide::PlatformClient::Messages::Notify::Friends::VisitClubhouseNotify;
using Plumtide::PlatformClient::Messages::Sync::Friends::FriendClaimLevelUpGiftSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::FriendshipUpdateSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::UpdateListFriendshipLevelMessageSync;
using Plumtide::PlatformClient::Messages::Sync::Friends::VisitClubhouseSync;
using Plumtide::Services::Friends::Domain::RealFriendPtr;

namespace Plumtide::Services::Friends {

using CV::Framework::Customization::GameItemUserDataDto;
using CV::Framework::Customization::InventoryPart::DataPart::GameItemDto;

// Only asks: the visit starts in OnVisitAnswered, once the server has agreed.
void FriendService::VisitFriend(int userId) { MessageNotifySender->Send(VisitClubhouseNotify{.UserId = userId}); }

void FriendService::OnInitialize() {
  // The base call subscribes the handlers of the list itself; without it no friend would be added,
  // updated or removed.
  FriendListService::OnInitialize();
  MessageSubscriber->Subscribe(Listening, this, &FriendService::OnLevelList);
  MessageSubscriber->Subscribe(Listening, this, &FriendService::OnLevelUpdate);
  MessageSubscriber->Subscribe(Listening, this, &FriendService::OnVisitAnswered);
  MessageSubscriber->Subscribe(Listening, this, &FriendService::OnClaimAnswered);
  _inventoryManager->PlayerInventoryEvent.Subscribe(Listening, [this] { SetNpcFriends(); });
}

// Keeps NPCs out of the stored list when the server adds a friend or sends a whole list, since
// they enter through AddNpc instead.
bool FriendService::IsValidFriend(const User& user) const { return !_friends->IsNpc(user); }

void FriendService::OnSuccessAddFriendHandle(const CV::Framework::Friends::AddFriendMessageSync& message) {
  LoadAvatar(*message.Friend);
}

void FriendService::OnUpdateFriend(const CV::Framework::Friends::UpdateFriendMessageSync& message) {
  // The model has already put this user, with its presence, into the friend.
  const User& user = *message.User;
  const RealFriendPtr known = _friends->GetUser(user.UserId);
  // Updates also come for other reasons, such as a change of presence, so the avatar is loaded
  // again only when its version differs.
  if (!known || *known->LastLoadedAvatarVersion == user.AvatarVersion) return;
  // Noted before the load is queued, so that a second update with the same version does not queue
  // it twice.
  known->LastLoadedAvatarVersion = user.AvatarVersion;
  LoadAvatar(user);
}

void FriendService::OnLevelList(const UpdateListFriendshipLevelMessageSync& sync) {
  _friends->UpdateFriendLevels(sync.FriendshipLevels);
}

void FriendService::OnLevelUpdate(const FriendshipUpdateSync& sync) {
  _friends->UpdateFriendLevels({{sync.FriendId, sync.Experience, sync.LastClaimedLevel}});
}

void FriendService::OnVisitAnswered(const VisitClubhouseSync& sync) {
  if (sync.Status != VisitClubhouseSyncStatus::Success) {
    CVLog::LogError(PTDLogType::Friends, "Visit clubhouse status {0}", sync.Status);
    return;
  }
  // Set before the signal, so that its listeners can already ask for the visited friend. It is
  // null if the id belongs to no known real friend; a refused visit leaves the earlier value in
  // place.
  _visitedFriend = _friends->GetUser(sync.FriendId);
  SignalSender->Send(Scenes::Clubhouse::Signals::VisitFriendClubhouseSignal{
      .CustomizationGroupPlayerDataDto = sync.Data, .PlayerItems = Nio::OrEmpty(sync.PlayerItems)});
}

void FriendService::OnClaimAnswered(const FriendClaimLevelUpGiftSync& sync) {
  using enum FriendClaimLevelUpGiftStatus;
  // NothingToClaim counts as an answer too: it carries the last claimed level, which brings the
  // model in line with the server.
  if (sync.Status == Success || sync.Status == NothingToClaim) {
    _friends->UpdateClaimedFriendLevel(sync.FriendId, sync.LastClaimedLevel);
  } else {
    CVLog::LogError(PTDLogType::Friends, "Claiming friend gift failed with error code: {0}", sync.Status);
  }
}

void FriendService::SetNpcFriends() {
  // The event can fire while there is no player inventory yet.
  if (!_inventoryManager->PlayerInventory()) return;
  const auto& owned = _inventoryManager->PlayerInventory()->Items;
  for (const GameItemDto& definition : _inventoryManager->AllItems()) {
    // Compared as a whole value, not as a bit: 2048 passes, 2049 does not.
    if (definition.AccountRequirement != NpcAccountRequirement) continue;
    const auto instance = std::ranges::find(owned, definition.Id, &GameItemUserDataDto::ItemId);
    // A townsperson whom the player does not own is no friend. Of several instances of one item,
    // the first found is used.
    if (instance == owned.end()) continue;
    _friends->AddNpc(definition, *instance, _npcFactory->GetNpcAvatar(definition.TypeString),
                     _profileModel->GetLevelSegment(static_cast<std::int8_t>(definition.LpsId)));
  }
}

void FriendService::LoadAvatar(const User& user) {
  // Captures the id by value rather than the user, whose reference may be gone when the image
  // arrives. If the friend has been removed by then, SetAvatar finds nobody and drops the image.
  const auto show = [this, userId = user.UserId](Sprite avatar) { _friends->SetAvatar(userId, std::move(avatar)); };
  _avatarService->QueueLoadAvatar(
      {user.UserName, CV::Framework::Avatars::AvatarSize::SQUARE_NORMAL_SIZE, {this, show}});
}

}  // namespace Plumtide::Services::Friends
