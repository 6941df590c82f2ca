/*
 * Looks up the providers linked to the account and keeps the answer until a login, a single
 * sign-on, a successful unlinking or Clear discards it. Callers that come during a look-up share
 * its task. Both the server's response and a discarded cache go through Settle, which stores the
 * outcome and wakes the waiting callers.
 */
#include "accounts/users/SsoInfoService.h"

#include <utility>

#include "accounts/users/UsersSignals.h"
#include "framework/core/shared/LoginSignals.h"
#include "platform/text/Strings.h"

using CV::Framework::Users::Network::Messages::SsoLoginResultSync;
using CV::Framework::Users::Rest::Requests::SsoConnectionsRequest;
using CV::Framework::Users::Rest::Response::SsoConnectionsResponse;
using CV::Framework::Users::SsoUnlinking::Rest::Responses::SsoUnlinkResponse;

namespace CV::Framework::Users {

SsoConnectionInfo SsoConnectionInfo::From(const OrderedMap<std::string, bool>& connectionsStatuses) {
  SsoConnectionInfo info;
  for (const auto& [provider, connected] : connectionsStatuses) {
    if (!connected) continue;
    // A linked provider that is neither Facebook nor Apple sets this flag alone: {"Facebook":
    // true, "apple": false, "other": true} gives any and Facebook, but not Apple.
    info.AnySsoConnected = true;
    info.FacebookConnected |= ToLower(provider).starts_with("facebook");
    info.AppleConnected |= ToLower(provider).starts_with("apple");
  }
  return info;
}

void SsoInfoService::Initialize() {
  _signalSubscriber->Subscribe(this, &SsoInfoService::OnSsoConnectionsResponse);
  _signalSubscriber->Subscribe(this, [this](const SsoUnlinkResponse& response) {
    if (response.Success) InvalidateCache();
  });
  _signalSubscriber->Subscribe<LoginOkSignal>(this, &SsoInfoService::InvalidateCache);
  _messageSubscriber->Subscribe<SsoLoginResultSync>(this, &SsoInfoService::InvalidateCache);
}

Task<std::optional<SsoConnectionInfo>> SsoInfoService::GetSsoConnectionInfo() {
  if (_ssoConnectionInfo) return FromResult(_ssoConnectionInfo);
  if (_taskCompletionSource) return _taskCompletionSource->GetTask();

  // A request that is refused is answered before Send returns.
  const auto lookUp = _taskCompletionSource.emplace().GetTask();
  _signalSender->SendEmpty<SsoConnectionsRequest>();
  return lookUp;
}

void SsoInfoService::OnSsoConnectionsResponse(const SsoConnectionsResponse& response) {
  // Without a pending look-up the response is dropped, as when the cache was discarded while the
  // request was under way.
  if (!_taskCompletionSource) return;
  Settle(response.Success ? std::optional(SsoConnectionInfo::From(response.ConnectionsStatuses)) : std::nullopt);
}

void SsoInfoService::Settle(std::optional<SsoConnectionInfo> info) {
  // A failure is stored as nothing, so the next caller asks the server again.
  _ssoConnectionInfo = info;
  // The source leaves the member before its result is set: a caller that resumes at once and asks
  // again must not be handed the finished task.
  if (const auto pending = std::exchange(_taskCompletionSource, std::nullopt)) pending->TrySetResult(info);
}

}  // namespace CV::Framework::Users
