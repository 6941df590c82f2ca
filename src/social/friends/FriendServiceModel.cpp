/*
 * Builds the friends that windows show on top of the base table of users. Changes to that table
 * arrive through its events and are mirrored into the real friends, while NPCs come in through
 * AddNpc; both kinds also go into one common table. A friend object outlives the user records
 * behind it: a newer record is put into the existing object, so its friendship and avatar stay.
 * Levels arrive separately, so a friend must be known before its level can be set.
 */
#include "social/friends/FriendServiceModel.h"

#include "framework/core/logging/PTDLogType.h"
#include "profile/player/IPTDProfileModel.h"
#include "protocol/common/LevelCommands.h"
#include "ui/bag/InventoryDtos.h"
#include "ui/topbar/ILevelStrategy.h"

using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto;
using Plumtide::Services::Friends::Domain::FriendPtr;
using Plumtide::Services::Friends::Domain::FriendshipLevel;
using Plumtide::Services::Friends::Domain::NpcFriend;
using Plumtide::Services::Friends::Domain::NpcFriendPtr;
using Plumtide::Services::Friends::Domain::RealFriend;
using Plumtide::Services::Friends::Domain::RealFriendPtr;

namespace Plumtide::Services::Friends {
namespace {

using CV::Framework::FriendList::UserTable;

// Scales channels from 0..255 to 0..1, so 255 becomes 1 and 51 becomes 0.2.
constexpr Color Rgb(float red, float green, float blue) { return {red / 255, green / 255, blue / 255}; }

constexpr std::pair<std::string_view, Color> NpcToColorMap[]{
    {"npc_cookie", Rgb(107, 97, 185)},    {"npc_agnes", Rgb(223, 94, 181)},  {"npc_donna", Rgb(246, 159, 36)},
    {"npc_jerome", Rgb(54, 161, 192)},    {"npc_gio", Rgb(168, 92, 69)},     {"npc_otto", Rgb(42, 148, 212)},
    {"npc_lo", Rgb(173, 173, 173)},       {"npc_devade", Rgb(192, 44, 215)}, {"npc_saltpepper", Rgb(229, 174, 139)},
    {"npc_annabelle", Rgb(242, 105, 38)}, {"npc_harry", Rgb(189, 50, 43)},
};

// Matches the whole asset name, with case; a name that is not in the table gets white.
Color ColorOfNpc(std::string_view assetName) {
  for (const auto& [name, color] : NpcToColorMap) {
    if (name == assetName) return color;
  }
  return Rgb(255, 255, 255);
}

/// It keeps a copy of the segment, which the profile drops when the server sends the tables again.
std::shared_ptr<FriendshipLevel> NewFriendship(const Nio::Segment* segment) {
  // A friend without a segment has no friendship at all, so users of Friendship must check for
  // null.
  if (segment == nullptr) return nullptr;
  return std::make_shared<FriendshipLevel>(std::make_shared<const Nio::Segment>(*segment));
}

}  // namespace

FriendServiceModel::FriendServiceModel() {
  // NPCs are filtered out here so that they do not become real friends as well.
  Friends().Added.Subscribe(this, [this](const UserTable::Change& added) {
    if (!IsNpc(*added.Value)) AddRealFriend(added.Value);
  });
  Friends().Replaced.Subscribe(this, [this](const UserTable::Replacement& change) { AddRealFriend(change.NewValue); });
  Friends().Removed.Subscribe(this, [this](const UserTable::Change& removed) { RemoveRealFriend(removed.Key); });
}

NpcFriendPtr FriendServiceModel::GetNpcByTypeId(int typeId) const {
  return _npcByTypeId.contains(typeId) ? _npcByTypeId.at(typeId) : nullptr;
}

NpcFriendPtr FriendServiceModel::GetNpcFriend(std::int64_t npcId) const {
  // The id may be an instance id, which is the table's key, or an NpcId. The key is tried first
  // and wins if both would match; only then are the NPCs searched one by one.
  if (_npc.ContainsKey(npcId)) return _npc.At(npcId);
  for (const auto& [instanceId, npc] : _npc) {
    if (npc->NpcId == npcId) return npc;
  }
  return nullptr;
}

void FriendServiceModel::ClearFriends() {
  // The base only knows the users, so the tables built on them are emptied here as well. NPCs lose
  // their friendship with this and get a fresh one when the inventory lists them again.
  FriendListServiceModel::ClearFriends();
  _npc.Clear();
  _ptdFriends.Clear();
  _allFriends.Clear();
  _npcByTypeId.clear();
}

void FriendServiceModel::AddNpc(const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& definition,
                                const CV::Framework::Customization::GameItemUserDataDto& instance, Task<Sprite> avatar,
                                const Nio::Segment* segment) {
  // Every inventory lists the townspeople again: one already known keeps the level that the server has told.
  const NpcFriendPtr known = _npc.GetOrDefault(instance.InstanceId);
  // The friendship object is shared with the earlier NPC, not copied, so a window that still holds
  // the old one sees later levels too. An NPC that was known without a friendship gets a new one
  // from the segment.
  auto friendship = known && known->Friendship ? known->Friendship : NewFriendship(segment);
  const auto npc =
      std::make_shared<NpcFriend>(definition, instance, std::move(friendship), ColorOfNpc(definition.AssetName));
  // The tables must change together, since each serves a different lookup. The type table holds
  // one NPC per type, so a later instance of the same type takes the place of the earlier one.
  _npc.Set(npc->Id(), npc);
  _allFriends.Set(npc->Id(), npc);
  _npcByTypeId[npc->TypeId] = npc;
  SetAvatarWhenLoaded(npc, std::move(avatar));
}

void FriendServiceModel::SetAvatar(std::int64_t userId, Sprite avatar) {
  // Images arrive late, so the friend may be gone; the image is then dropped.
  if (const RealFriendPtr user = GetUser(userId)) user->SetAvatar(std::move(avatar));
}

void FriendServiceModel::UpdateFriendLevels(const std::vector<FriendshipLevelDto>& records) {
  // A record that fails is logged and skipped, and the rest still apply.
  for (const FriendshipLevelDto& record : records) UpdateFriendLevel(record);
}

void FriendServiceModel::UpdateClaimedFriendLevel(std::int64_t friendId, int lastClaimedLevel) {
  const FriendPtr found = GetFriend(friendId);
  if (!found) {
    CVLog::LogError(PTDLogType::Friends,
                    "Tried to update friend last level claimed, but friend was not found with id {0}", friendId);
  } else if (found->Friendship) {
    // Level and Experience stay as they are, since claiming a gift earns nothing. A friend without
    // a friendship is passed over without a log line.
    found->Friendship->LastClaimedLevel = lastClaimedLevel;
  }
}

// A newer record of a known friend goes into the friend that the windows already show, with its friendship.
void FriendServiceModel::AddRealFriend(const UserPtr& user) {
  if (const RealFriendPtr known = GetUser(user->UserId)) {
    known->User = user;
    // Puts the real friend back if the common table has lost it or holds another under this id. If
    // it is already there, the table is left alone.
    if (GetFriend(user->UserId) != known) _allFriends.Set(user->UserId, known);
    return;
  }
  const Nio::Segment* segment = _profileModel->GetLevelSegment(static_cast<std::int8_t>(_lpsConfig->RealFriendLpsId));
  const auto newest = std::make_shared<RealFriend>(user, NewFriendship(segment));
  _ptdFriends.Add(user->UserId, newest);
  _allFriends.Set(user->UserId, newest);
}

void FriendServiceModel::RemoveRealFriend(int userId) {
  _ptdFriends.Remove(userId);
  _allFriends.Remove(userId);
}

void FriendServiceModel::UpdateFriendLevel(const FriendshipLevelDto& record) {
  const FriendPtr found = GetFriend(record.FriendId);
  if (!found) {
    CVLog::LogError(PTDLogType::Friends, "Tried to update friend level of non-existing friend with id: {0}",
                    record.FriendId);
    return;
  }
  FriendshipLevel* friendship = found->Friendship.get();
  // The level cannot be worked out without a segment, so the record is dropped before any field is
  // written and the friendship never ends up half updated.
  if (friendship == nullptr || !friendship->LpsSegment) {
    CVLog::LogError(PTDLogType::Friends, "Tried to update friend level of friend without lps with id: {0}",
                    record.FriendId);
    return;
  }
  friendship->Experience = record.Experience;
  friendship->LastClaimedLevel = record.LastClaimedLevel;
  // The record carries no level: it is derived from the experience by the friend's own segment, so
  // the same experience can mean different levels for friends with different segments.
  friendship->Level = _levelStrategy->GetLevel(friendship->LpsSegment.get(), record.Experience);
}

Task<> FriendServiceModel::SetAvatarWhenLoaded(NpcFriendPtr npc, Task<Sprite> avatar) {
  // The NPC is held by value in the coroutine, so it stays alive until the image is there, even if
  // the tables have been cleared or hold a newer object by then.
  npc->SetAvatar(co_await avatar);
}

}  // namespace Plumtide::Services::Friends
