/*
 * Builds the address of a player's avatar by filling a configured template with the platform, the
 * size and the name, then adding the host and scheme that the template leaves out.
 */
#include "profile/avatars/AvatarConfig.h"

#include "framework/core/logging/CVLog.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "profile/avatars/IAvatarService.h"

namespace CV::Framework::Avatars {
namespace {

constexpr std::string_view PlainPrefix = "http://";
constexpr std::string_view SecurePrefix = "https://";

}  // namespace

std::string AvatarConfig::GetAvatarUrlPath(std::string_view name, const AvatarSize& size,
                                           std::string_view gameServerUrl) const {
  if (name.empty()) return "";
  std::string url = Replace(size.IsSquare ? AvatarUrl : VipFotosUrl, "<corvane_platform>", CorvanePlatform);
  url = Replace(url, "<size>", size.Name);
  // Other players choose their names.
  url = Replace(url, "<name>", PercentEncode(ToLower(name)));
  // Checked before FixUrl, which would turn an empty template into the base address and a slash
  // and so hide that it is missing.
  if (!url.empty()) return FixUrl(std::move(url), gameServerUrl);
  CVLog::LogError(LogType::Avatars,
                  "AvatarManager: Wasn't able to get SQUARE_PHOTO_URL param! Can't load avatar, aborting...");
  return "";
}

// The scheme is settled last, since the server's address or the base put in front may itself begin
// with http. The template "a.png" with the base "host" becomes "host/a.png" and then gains the
// https prefix.
std::string AvatarConfig::FixUrl(std::string url, std::string_view gameServerUrl) const {
  if (url.starts_with('/')) url.insert(0, gameServerUrl);
  if (!url.starts_with(SecurePrefix) && !url.starts_with(PlainPrefix)) url.insert(0, MobileBaseUrl + "/");
  if (url.starts_with(PlainPrefix)) url = Replace(url, PlainPrefix, SecurePrefix);
  if (!url.starts_with(SecurePrefix)) url.insert(0, SecurePrefix);
  return url;
}

}  // namespace CV::Framework::Avatars
