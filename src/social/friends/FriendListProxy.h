#pragma once

#include "net/rest/AccessTokenProxy.h"
#include "social/friends/FriendWebSignals.h"

namespace CV::Framework::Friends::Log {

enum class LogType { FriendListProxy };
DESCRIBE_ENUM(LogType, FriendListProxy)

}  // namespace CV::Framework::Friends::Log

namespace CV::Framework::Friends {

/// Answers the signals of FriendWebSignals.h, unless the friend list is switched off.
class FriendListProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(FriendListProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }

  Task<> GetUsers(std::string name);
  Task<> SyncFacebookFriends(std::string accessToken);
  Task<> GetSuggestedFriends(int limit);

  Scope _listening{this};
};

}  // namespace CV::Framework::Friends
