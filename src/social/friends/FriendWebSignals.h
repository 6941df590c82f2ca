#pragma once

// The questions about other players that go to the web API, and their answers.

#include <vector>

#include "net/rest/HttpSignals.h"
#include "platform/json/Json.h"

namespace CV::Framework::Friends {

/// Finds users by name. A search that fails gets no answer.
struct GetUsersRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(GetUsersRequest, (HttpClient::HttpRequestSignal), (Name))

  std::string Name;
};

struct GetUsersResponse : HttpClient::HttpResponseSignal {
  struct User {
    DESCRIBE(User, (), (Id, Name))

    int Id = 0;
    std::string Name;
  };

  std::vector<std::optional<User>> Users;
  DESCRIBE(GetUsersResponse, (HttpClient::HttpResponseSignal), (Users))
};

struct SyncFacebookFriendsRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(SyncFacebookFriendsRequest, (HttpClient::HttpRequestSignal), (FacebookAccessToken))

  std::string FacebookAccessToken;
};

struct SuggestedFriendDto {
  DESCRIBE(SuggestedFriendDto, (), (UserId, GameLevel, UserName, LastActive, GeoCountryCode, Gender, AvatarUrl))

  /// The API writes "false" for a text that it does not have. Any text that contains the word counts as absent.
  void FromJson(const Json& json);

  int UserId = 0;
  std::int64_t GameLevel = 0;
  std::optional<std::string> UserName;
  std::optional<std::string> LastActive;
  std::optional<std::string> GeoCountryCode;
  std::optional<std::string> Gender;
  std::optional<std::string> AvatarUrl;
};

struct SuggestedFriendsDto {
  DESCRIBE(SuggestedFriendsDto, (), (SuggestedFriends))

  std::optional<std::vector<SuggestedFriendDto>> SuggestedFriends;
};

struct SuggestedFriendsRequest : HttpClient::HttpRequestSignal {
  DESCRIBE(SuggestedFriendsRequest, (HttpClient::HttpRequestSignal), (Limit))

  int Limit = 0;
};

struct SuggestedFriendsResponse : HttpClient::HttpResponseSignal {
  DESCRIBE(SuggestedFriendsResponse, (HttpClient::HttpResponseSignal), (SuggestedFriends))

  SuggestedFriendsDto SuggestedFriends;
};

}  // namespace CV::Framework::Friends
