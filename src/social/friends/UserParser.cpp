/*
 * Turns the server's buddy records into User objects. The attribute word supplies the status and
 * the request flags, and a shared template copies the presence fields, so a full list entry uses
 * both and a presence update just the second. Each call makes a new object and leaves replacing
 * the old one to the caller.
 */
#include "social/friends/UserParser.h"

#include <stdexcept>

namespace CV::Framework::Friends::UserParser {
namespace {

// The low 16 bits hold the status and higher bits hold flags: 131074 is 2 plus bit 17, an outgoing
// request that awaits confirmation.
constexpr int StatusMask = 0xffff;
constexpr int OutgoingFlag = 1 << 17;
constexpr int AutoAddedFlag = 1 << 18;

// A template, because the list entry and the single update are different record types with the
// same field names.
template <class Record>
void CopyPresence(const Record& data, User& user) {
  user.IsOnline = data.online;
  user.IsAdmin = data.admin;
  user.Country = Nio::OrEmpty(data.country);
  user.OfflineSince = data.offlineSince;
  user.Vip = data.vip;
  user.AlternativeName = Nio::OrEmpty(data.altName);
  user.IsEmployee = data.employee;
  user.SpecIcon = Nio::OrEmpty(data.specIcon);
  user.ServerID = data.serverID;
  user.Port = data.port;
  user.Room = Nio::OrEmpty(data.room);
  user.Status = data.status;
  user.StatusMsg = Nio::OrEmpty(data.statusMsg);
  user.Showcase = Nio::OrEmpty(data.showcase);
  user.InetAddress = Nio::OrEmpty(data.inetAddress);
  user.OnlineSince = data.onlineSince;
  user.Rating = data.rating;
  user.Experience = data.experience;
  user.AvatarVersion = data.avatarVersion;
  user.AvatarFrame = data.avatarFrame;
}

}  // namespace

FriendStatus GetFriendStatusEnum(int attributes) {
  // The masked value has to equal one code exactly, so 0 and a combination such as 3 both throw.
  switch (attributes & StatusMask) {
    case 1:
      return FriendStatus::Confirmed;
    case 2:
      return FriendStatus::AwaitsConfirm;
    case 4:
      return FriendStatus::Declined;
    case 8:
      return FriendStatus::AwaitsConfirmSecondTime;
    case 16:
      return FriendStatus::DeclinedAndIgnored;
    default:
      throw std::out_of_range(fmt::format("Unknown friend status {}", attributes & StatusMask));
  }
}

UserPtr ParseToUser(int userId, std::string userName, int attributes) {
  auto user = std::make_shared<User>(std::move(userName), userId);
  user->Attributes = attributes;
  user->Outgoing = (attributes & OutgoingFlag) != 0;
  user->AutoAdded = (attributes & AutoAddedFlag) != 0;
  user->FriendStatus = GetFriendStatusEnum(attributes);
  return user;
}

UserPtr ParseToUser(int userId, std::string userName, int attributes, const Nio::SBuddyList::Update& secondaryData) {
  UserPtr user = ParseToUser(userId, std::move(userName), attributes);
  CopyPresence(secondaryData, *user);
  return user;
}

// Leaves Attributes at 0 and FriendStatus at NonFriend, which here mean that nothing was sent, and
// cannot throw over a status.
UserPtr ParseToUser(int userId, std::string userName, const Nio::SUpdateBuddy& data) {
  auto user = std::make_shared<User>(std::move(userName), userId);
  CopyPresence(data, *user);
  return user;
}

}  // namespace CV::Framework::Friends::UserParser
