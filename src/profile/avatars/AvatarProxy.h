#pragma once

#include "net/rest/AccessTokenProxy.h"
#include "profile/avatars/AvatarSignals.h"

namespace CV::Framework::Avatars {

/// Answers the requests to upload and to remove the player's avatar.
class AvatarProxy final : public HttpClient::Rest::AccessTokenProxy {
 public:
  DESCRIBE_BASES(AvatarProxy, AccessTokenProxy)

 private:
  void OnInitialize() override;
  void OnDispose() override { _listening.Renew(); }
  Task<> Upload(UploadAvatarRequest request);
  Task<> Remove();
  std::string Route() const { return fmt::format("users/{}/avatar", WebAuthInfo->UserId); }

  Scope _listening{this};
};

}  // namespace CV::Framework::Avatars
