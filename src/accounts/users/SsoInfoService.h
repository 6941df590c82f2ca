#pragma once

#include <optional>
#include <string>

#include "accounts/users/ISsoInfoService.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Users::Network::Messages {

/// The game server has seen a single sign-on to this account.
struct SsoLoginResultSync : MessageSync {
  DESCRIBE_BASES(SsoLoginResultSync, MessageSync)
};

}  // namespace CV::Framework::Users::Network::Messages

namespace CV::Framework::Users::Rest::Response {
struct SsoConnectionsResponse;
}  // namespace CV::Framework::Users::Rest::Response

namespace CV::Framework::Users {
using CV::Framework::Clearable::IClearable;

/// Asks the server once, and again only when something may have changed.
class SsoInfoService final : public Object, public ISsoInfoService, public IInitializable, public IClearable {
 public:
  DESCRIBE_BASES(SsoInfoService, ISsoInfoService, IClearable)

  void Initialize() override;
  void Clear() override { InvalidateCache(); }
  Task<std::optional<SsoConnectionInfo>> GetSsoConnectionInfo() override;

 private:
  void OnSsoConnectionsResponse(const Rest::Response::SsoConnectionsResponse& response);
  void InvalidateCache() { Settle(std::nullopt); }
  void Settle(std::optional<SsoConnectionInfo> info);

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  std::optional<SsoConnectionInfo> _ssoConnectionInfo;
  /// The look-up that all callers are waiting for.
  std::optional<TaskCompletionSource<std::optional<SsoConnectionInfo>>> _taskCompletionSource;
};

}  // namespace CV::Framework::Users
