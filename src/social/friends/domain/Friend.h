#pragma once

// The two kinds of friend: other players, and the people of the town.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/reactive/ReactiveProperty.h"
#include "social/friends/domain/User.h"

namespace Nio {
struct Segment;
}
namespace CV::Framework::Customization {
struct GameItemUserDataDto;
}  // namespace CV::Framework::Customization
namespace CV::Framework::Customization::InventoryPart::DataPart {
struct GameItemDto;
}  // namespace CV::Framework::Customization::InventoryPart::DataPart

namespace Plumtide::Services::Friends {
using CV::Framework::Friends::FriendStatus;
using CV::Framework::Friends::UserPtr;
}  // namespace Plumtide::Services::Friends

namespace Plumtide::Services::Friends::Domain {

struct FriendshipLevel {
  explicit FriendshipLevel(std::shared_ptr<const Nio::Segment> segment) : LpsSegment(std::move(segment)) {}

  bool CanClaimNewLevel() const { return LastClaimedLevel < Level; }

  /// Maps experience to levels.
  std::shared_ptr<const Nio::Segment> LpsSegment;
  std::int64_t Experience = 0;
  /// The highest level whose gift has been claimed.
  int LastClaimedLevel = 1;
  int Level = 1;
};

class Friend {
 public:
  virtual ~Friend() = default;

  virtual std::int64_t Id() const = 0;
  virtual std::string UserName() const = 0;
  virtual std::string DisplayName() const = 0;

  /// None until it has been loaded.
  const ReactiveProperty<Sprite>& Avatar() const { return _avatar; }
  void SetAvatar(Sprite avatar) { _avatar = std::move(avatar); }

  /// Null if the server has no levels for this friend.
  const std::shared_ptr<FriendshipLevel> Friendship;

 protected:
  explicit Friend(std::shared_ptr<FriendshipLevel> friendship) : Friendship(std::move(friendship)) {}

 private:
  ReactiveProperty<Sprite> _avatar;
};

class RealFriend final : public Friend {
 public:
  RealFriend(UserPtr user, std::shared_ptr<FriendshipLevel> friendship);

  std::int64_t Id() const override { return User->UserId; }
  std::string UserName() const override { return User->UserName; }
  std::string DisplayName() const override { return UserName(); }
  bool IsOnline() const { return User->IsOnline; }
  CV::Framework::Friends::FriendStatus FriendStatus() const { return User->FriendStatus; }

  UserPtr User;
  ReactiveProperty<int> LastLoadedAvatarVersion;
  /// The server has refused a gift to this friend.
  ReactiveProperty<bool> HasGiftErrorOccured;
};

/// A townsperson, whom the player owns as a game item.
class NpcFriend final : public Friend {
 public:
  NpcFriend(const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& definition,
            const CV::Framework::Customization::GameItemUserDataDto& instance,
            std::shared_ptr<FriendshipLevel> friendship, Platform::Color color);

  /// That of the player's instance.
  std::int64_t Id() const override { return _instanceId; }
  /// The asset name, such as "npc_cookie".
  std::string UserName() const override { return _assetName; }
  std::string DisplayName() const override;

  /// The id of the item's definition.
  const int NpcId;
  const int TypeId;
  /// Of the name.
  const Platform::Color Color;

 private:
  std::int64_t _instanceId;
  std::string _assetName;
};

using FriendPtr = std::shared_ptr<Friend>;
using RealFriendPtr = std::shared_ptr<RealFriend>;
using NpcFriendPtr = std::shared_ptr<NpcFriend>;

}  // namespace Plumtide::Services::Friends::Domain
