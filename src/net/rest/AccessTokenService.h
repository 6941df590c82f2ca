#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/rest/HttpSignals.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace CV::Framework::HttpClient::Rest::Data {

struct AccessTokenData {
  DESCRIBE(AccessTokenData, (), (AccessToken, ExpirationDate, UserId))
  static constexpr std::string_view StoredName = "CV.Framework.HttpClient.Rest.Data.AccessTokenData";
  static constexpr bool StoredEncrypted = true;

  void Clear() { *this = {}; }

  std::string AccessToken;
  /// Unix time in milliseconds.
  std::int64_t ExpirationDate = 0;
  std::int64_t UserId = 0;
};

}  // namespace CV::Framework::HttpClient::Rest::Data

namespace CV::Framework::HttpClient::Rest::Services {

class IAccessTokenService {
 public:
  virtual ~IAccessTokenService() = default;

  /// Stores a token of the current user, and puts it into WebAuthInfo.
  virtual void SaveAccessToken(const std::string& token, std::int64_t expirationDate) = 0;
  /// Puts the stored token into WebAuthInfo, if it is the current user's and has not expired.
  virtual bool TryLoadAccessToken() = 0;
  /// True when a usable token is in WebAuthInfo, false when the fetch failed. `force` passes over the stored one.
  virtual Task<bool> RequestAccessToken(bool force) = 0;
};

/// Keeps the current user's token across runs, and lets any number of callers wait for one shared renewal.
class AccessTokenService final : public Object, public IAccessTokenService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(AccessTokenService, IAccessTokenService)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  void SaveAccessToken(const std::string& token, std::int64_t expirationDate) override;
  bool TryLoadAccessToken() override;
  Task<bool> RequestAccessToken(bool force) override;

 private:
  void OnUserDataUpdated(const UserDataUpdatedSignal& signal);
  void OnAccessTokenResponse(const AccessTokenResponseSignal& signal);

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _persistenceDataService;
  Inject<WebAuthInfo> _webAuthInfo;

  std::optional<Data::AccessTokenData> _accessTokenData;
  bool _waitingAccessToken = false;
  bool _success = false;
  Scope _listening{this};
};

}  // namespace CV::Framework::HttpClient::Rest::Services
