#pragma once

#include "protocol/common/BuddyCommands.h"
#include "social/friends/domain/User.h"

/// Builds users from the server's records. An attribute word with an unknown status throws std::out_of_range.
namespace CV::Framework::Friends::UserParser {

FriendStatus GetFriendStatusEnum(int attributes);

UserPtr ParseToUser(int userId, std::string userName, int attributes);
UserPtr ParseToUser(int userId, std::string userName, int attributes, const Nio::SBuddyList::Update& secondaryData);
/// Has no attribute word, so the model keeps the status that it has.
UserPtr ParseToUser(int userId, std::string userName, const Nio::SUpdateBuddy& data);

}  // namespace CV::Framework::Friends::UserParser
