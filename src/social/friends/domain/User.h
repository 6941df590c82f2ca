#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"
#include "ui/lists/ItemListContainerModel.h"

namespace CV::Framework::Friends {

enum class FriendStatus { NonFriend, Confirmed, AwaitsConfirm, AwaitsConfirmSecondTime, Declined, DeclinedAndIgnored };
DESCRIBE_ENUM(FriendStatus, NonFriend, Confirmed, AwaitsConfirm, AwaitsConfirmSecondTime, Declined, DeclinedAndIgnored)

/// One entry of the friend list: a friend, or a request in either direction. A newer record replaces the object.
struct User final : UI::ItemListContainer::IItemModel {
  DESCRIBE(User, (), (UserName, UserId, IsOnline, Outgoing, AutoAdded, FriendStatus, AvatarVersion))

  User(std::string userName, int userId) : UserName(std::move(userName)), UserId(userId) {}

  std::string GetId() const override { return std::to_string(UserId); }

  std::string UserName;
  int UserId;
  bool IsOnline = false;
  std::int64_t OfflineSince = 0;
  bool Playing = false;
  std::string Country;
  /// For lists that show a townsperson as a user.
  std::int64_t NpcId = 0;
  bool IsNpc = false;
  /// The request is the player's own.
  bool Outgoing = false;
  /// The server has added the entry unasked.
  bool AutoAdded = false;
  bool New = false;
  Friends::FriendStatus FriendStatus{};
  /// The status and flags as the server sent them; 0 if the record had none.
  int Attributes = 0;
  bool IsAdmin = false;
  bool Vip = false;
  bool SVip = false;
  std::string AlternativeName;
  bool IsEmployee = false;
  std::string SpecIcon;
  int ServerID = 0;
  int Port = 0;
  std::string Room;
  int Status = 0;
  std::string StatusMsg;
  std::string Showcase;
  std::string InetAddress;
  std::int64_t OnlineSince = 0;
  std::int64_t Rating = 0;
  std::int64_t Experience = 0;
  /// Changes with each new picture.
  int AvatarVersion = 0;
  int AvatarFrame = 0;
};

using UserPtr = std::shared_ptr<User>;

}  // namespace CV::Framework::Friends
