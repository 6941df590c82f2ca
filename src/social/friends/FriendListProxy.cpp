/*
 * Turns friend signals into REST calls made with the access token, and sends the results back as
 * signals. The handlers are coroutines, so they run on after the signal that started them has been
 * delivered. While the friend list feature is off they return at once, and a requester gets no
 * response at all. They also differ on failure: the user search only logs it, while the request
 * for suggestions is answered with the error inside the response.
 */
#include "social/friends/FriendListProxy.h"

#include <utility>

#include "framework/core/features/FeaturesConfig.h"
#include "framework/core/logging/CVLog.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Friends {
namespace {

using namespace HttpClient;
using namespace HttpClient::Rest;

// Both the list and its entries are optional, so a missing list can be told from a null entry: the
// first ends the call, the second is only logged.
struct GetUsersResponseDto {
  DESCRIBE(GetUsersResponseDto, (), (Users))

  std::optional<std::vector<std::optional<GetUsersResponse::User>>> Users;
};

struct SyncFacebookFriendsDto {
  DESCRIBE(SyncFacebookFriendsDto, (), (Success))

  bool Success = false;
};

}  // namespace

void FriendListProxy::OnInitialize() {
  SignalSubscriber->Subscribe(_listening, [this](const GetUsersRequest& request) { GetUsers(request.Name); });
  SignalSubscriber->Subscribe(_listening, [this](const SyncFacebookFriendsRequest& request) {
    SyncFacebookFriends(request.FacebookAccessToken);
  });
  SignalSubscriber->Subscribe(_listening,
                              [this](const SuggestedFriendsRequest& request) { GetSuggestedFriends(request.Limit); });
}

// The name is taken by value because the request signal may be gone when the coroutine resumes. A
// blank name leaves the parameter out, so the query carries no filter.
Task<> FriendListProxy::GetUsers(std::string name) {
  if (!FeaturesConfig::FriendListEnabled()) co_return;
  const Parameters query = IsBlank(name) ? Parameters() : Parameters{{"name", name}};
  const auto reply = co_await GetRequestWithToken<GetUsersResponseDto>("users", query);
  if (reply.Error) {
    CVLog::LogError(Log::LogType::FriendListProxy, "GetUsers GET request failed due to following reason: {0}",
                    reply.Error->Message.value_or(""));
    co_return;
  }
  if (!reply.Value || !reply.Value->Users) {
    CVLog::LogError(Log::LogType::FriendListProxy, "GetUsers responseDto contains null users!");
    co_return;
  }

  auto response = ResponseFor<GetUsersResponse>(std::nullopt);
  response.Users = *reply.Value->Users;
  // Null entries are reported but stay in the list, so whoever receives the response must check
  // each one.
  for (const auto& user : response.Users) {
    if (!user) {
      CVLog::LogError(Log::LogType::FriendListProxy, "GetUsers response contains null users!({0})",
                      response.Users.size());
    }
  }
  SignalSender->Send(response);
}

Task<> FriendListProxy::SyncFacebookFriends(std::string accessToken) {
  if (!FeaturesConfig::FriendListEnabled()) co_return;
  const auto reply = co_await PostRequestWithToken<SyncFacebookFriendsDto>(
      fmt::format("users/{0}/network/facebook/syncfriends", WebAuthInfo->UserId),
      {{"networkAccessToken", accessToken}});
  // A call that went through is not enough: the body must also say Success, which is false by
  // default.
  if (reply.Error) {
    CVLog::LogError(Log::LogType::FriendListProxy, "SyncFacebookFriends request failed due to following reason: {0}",
                    reply.Error->Message.value_or(""));
  } else if (!reply.Value || !reply.Value->Success) {
    CVLog::LogError(Log::LogType::FriendListProxy, "SyncFacebookFriends request was unsuccessful");
  }
}

Task<> FriendListProxy::GetSuggestedFriends(int limit) {
  if (!FeaturesConfig::FriendListEnabled()) co_return;
  // A limit of zero or less leaves the parameter out and also skips the trimming below. With a
  // limit of 20 and 50 friends in the answer, the first 20 are kept.
  const Parameters query = limit > 0 ? Parameters{{"limit", std::to_string(limit)}} : Parameters();
  auto reply = co_await GetRequestWithToken<SuggestedFriendsDto>(
      fmt::format("users/{0}/friends/suggestion", WebAuthInfo->UserId), query);
  // An answer without a body becomes a data error, so that it does not pass for an empty list of
  // suggestions.
  if (!reply.Error && !reply.Value) {
    reply.Error = ErrorInfo{.Type = ErrorType::Data, .Message = "The answer with the suggested friends has no body"};
  }

  // What the window shows is what it asked for: a server that answers with thousands would have them all built.
  if (reply.Value && reply.Value->SuggestedFriends && limit > 0 &&
      std::cmp_greater(reply.Value->SuggestedFriends->size(), limit)) {
    auto& suggested = *reply.Value->SuggestedFriends;
    CVLog::LogWarning(Log::LogType::FriendListProxy,
                      "{} friends were suggested where {} were asked for; the first are kept", suggested.size(), limit);
    suggested.resize(static_cast<std::size_t>(limit));
  }

  auto response = ResponseFor<SuggestedFriendsResponse>(reply.Error);
  // The response goes out on failure too, with an empty dto beside the error, so the requester is
  // not left waiting.
  response.SuggestedFriends = reply.Value.value_or(SuggestedFriendsDto());
  SignalSender->Send(response);
  if (reply.Error) CVLog::LogError(Log::LogType::FriendListProxy, reply.Error->Message.value_or(""));
}

}  // namespace CV::Framework::Friends
