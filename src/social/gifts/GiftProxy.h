#pragma once

#include "net/rest/AccessTokenProxy.h"

namespace CV::Framework::Gifts {

/// Answers each GiftRequest with a GiftResponse from the web API.
class GiftProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(GiftProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  Task<> RequestGifts(bool shouldClaim);

  Scope _listening{this};
  /// Of the latest connection to the game server.
  int _cachedPort = 0;
};

}  // namespace CV::Framework::Gifts
