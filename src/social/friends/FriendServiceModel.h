/*
 * Keeps real friends and NPC friends in separate reactive tables, with a common table of base
 * pointers for callers that do not care which kind an id belongs to. GetUser reads the real
 * friends' table and GetFriend the common one, so code that adds or removes a friend has to keep
 * the tables in step. Lookups hand out shared pointers, so a caller may still hold a friend whose
 * entry has gone. Server records of levels enter through UpdateFriendLevels.
 */
#pragma once

#include <map>

#include "platform/tasks/Task.h"
#include "social/friends/FriendListServiceModel.h"
#include "social/friends/IFriendServiceModel.h"
#include "social/friends/IFriendshipLevels.h"
#include "social/messages/FriendshipLevelDto.h"

namespace CV::Framework::Profile {
class ILevelStrategy;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}

namespace Plumtide::Services::Friends {

using CV::Framework::Configs::Configs::Config;
using Domain::FriendPtr;
using Domain::NpcFriendPtr;
using Domain::RealFriendPtr;
using PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto;

struct FriendLpsConfig final : Config {
  DESCRIBE_BASES(FriendLpsConfig, Config)

  FriendLpsConfig() { Map("FRIENDSHIP_LPS_ID", RealFriendLpsId); }

  /// The table of levels that real friends share.
  int RealFriendLpsId = 0;
};

/// Mirrors the friend list into real friends, holds the NPC friends, and keeps the friendship levels of both.
class FriendServiceModel final : public CV::Framework::FriendList::FriendListServiceModel,
                                 public IFriendServiceModel,
                                 public IFriendshipLevels {
 public:
  DESCRIBE_BASES(FriendServiceModel, FriendListServiceModel, IFriendServiceModel, IFriendshipLevels)

  FriendServiceModel();

  const ReactiveDictionary<std::int64_t, NpcFriendPtr>& Npc() const override { return _npc; }
  const ReactiveDictionary<std::int64_t, RealFriendPtr>& PtdFriends() const override { return _ptdFriends; }
  RealFriendPtr GetUser(std::int64_t userId) const override { return _ptdFriends.GetOrDefault(userId); }
  NpcFriendPtr GetNpcByTypeId(int typeId) const override;
  NpcFriendPtr GetNpcFriend(std::int64_t npcId) const override;
  void ClearFriends() override;

  // User ids and NPC instance ids are keys of the same table here, so the id alone has to tell the
  // two kinds apart.
  FriendPtr GetFriend(std::int64_t id) const override { return _allFriends.GetOrDefault(id); }
  // Tests UserId against the instance ids and ignores the record's own IsNpc and NpcId.
  bool IsNpc(const CV::Framework::Friends::User& user) const { return _npc.ContainsKey(user.UserId); }

  /// Replaces an earlier object of that instance, and starts at the first level. The segment may be null.
  void AddNpc(const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& definition,
              const CV::Framework::Customization::GameItemUserDataDto& instance, Task<Sprite> avatar,
              const Nio::Segment* segment);
  void SetAvatar(std::int64_t userId, Sprite avatar);
  void UpdateFriendLevels(const std::vector<FriendshipLevelDto>& records) override;
  // CanClaimNewLevel compares this value with Level: at level 3, a claimed level of 2 leaves a
  // gift to claim and 3 leaves none.
  void UpdateClaimedFriendLevel(std::int64_t friendId, int lastClaimedLevel);

 private:
  void AddRealFriend(const UserPtr& user);
  void RemoveRealFriend(int userId);
  void UpdateFriendLevel(const FriendshipLevelDto& record);
  // Takes the friend as a shared pointer by value, so a pending load can keep it alive after its
  // entry is replaced.
  Task<> SetAvatarWhenLoaded(NpcFriendPtr npc, Task<Sprite> avatar);

  Inject<FriendLpsConfig> _lpsConfig;
  Inject<CV::Framework::Profile::ILevelStrategy> _levelStrategy;
  Inject<Profile::IPTDProfileModel> _profileModel;
  ReactiveDictionary<std::int64_t, RealFriendPtr> _ptdFriends;
  ReactiveDictionary<std::int64_t, NpcFriendPtr> _npc;
  ReactiveDictionary<std::int64_t, FriendPtr> _allFriends;
  // Has room for one friend per type id, and as a plain map it raises no events.
  std::map<int, NpcFriendPtr> _npcByTypeId;
};

}  // namespace Plumtide::Services::Friends
