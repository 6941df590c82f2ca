#pragma once

#include <string>

#include "framework/config/params/Config.h"
#include "profile/avatars/AvatarSize.h"

namespace CV::Framework::Avatars {

/// Where the server keeps the avatars.
struct AvatarConfig final : Configs::Configs::Config {
  DESCRIBE_BASES(AvatarConfig, Config)

  AvatarConfig() {
    Map("SQUARE_PHOTO_URL", AvatarUrl);
    Map("VIP_FOTOS_PATH", VipFotosUrl);
    Map("CORVANE_PLATFORM", CorvanePlatform);
    Map("MOBILE_BASE_URL", MobileBaseUrl);
  }

  /// Always a secure address. Empty for an empty name and, after an error line, without a template.
  std::string GetAvatarUrlPath(std::string_view name, const AvatarSize& size, std::string_view gameServerUrl) const;

  /// The templates of the square sizes and of the others.
  std::string AvatarUrl;
  std::string VipFotosUrl;
  std::string CorvanePlatform;
  /// For templates that are relative.
  std::string MobileBaseUrl;

 private:
  std::string FixUrl(std::string url, std::string_view gameServerUrl) const;
};

}  // namespace CV::Framework::Avatars
