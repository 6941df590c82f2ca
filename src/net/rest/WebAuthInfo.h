#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::HttpClient {

/// The credentials that calls of the web API use. They are held in memory only.
class WebAuthInfo final : public Object {
 public:
  static constexpr std::string_view AccessTokenPlaceHolder = "EmptyAccessToken";

  explicit WebAuthInfo(std::int32_t gameID) : GameId(gameID) {}

  /// Never empty: the placeholder stands in for a missing token.
  const std::string& AccessToken() const { return _accessToken; }
  void SetAccessToken(std::string_view accessToken);

  /// The encrypted password that the server has issued.
  const std::optional<std::string>& Password() const { return _password; }
  /// Sends a UserDataUpdatedSignal.
  void SetPassword(std::optional<std::string> password);

  /// Keeps what is not given, and sends one UserDataUpdatedSignal.
  void SetAuthData(std::int64_t userId, std::optional<std::string> password = {},
                   const std::optional<std::string>& accessToken = {});

  std::int32_t GameId;
  /// 0 when nobody is signed in.
  std::int64_t UserId = 0;

 private:
  void Announce();

  Inject<ISignalSender> _signalSender;
  std::string _accessToken{AccessTokenPlaceHolder};
  std::optional<std::string> _password;
};

/// Takes over the encrypted password that the e-mail sign-up obtains.
class EncryptedPasswordUpdateHandler final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<WebAuthInfo> _webAuthInfo;
  Scope _listening{this};
};

}  // namespace CV::Framework::HttpClient
