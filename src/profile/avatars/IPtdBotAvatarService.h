#pragma once

#include <string>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/core/Callback.h"
#include "profile/avatars/AvatarSize.h"

namespace Plumtide::Profile::Avatars {

using CV::Framework::Avatars::AvatarSize;

/// Lends bots the names, and so the avatars, of players; and serves the preset avatars.
class IPtdBotAvatarService {
 public:
  /// The name that stands for any bot.
  static constexpr std::string_view BotUsername = "{#$PlumtideRandomBot$#}";

  virtual ~IPtdBotAvatarService() = default;

  /// These call back with no sprite if the download fails.
  virtual void QueueLoadAvatar(std::string userName, const AvatarSize& size, Callback<void(Sprite)> onLoaded) = 0;
  virtual void GetDefaultAvatar(int index, Callback<void(Sprite)> onLoaded) = 0;

  virtual int DefaultAvatarsCount() const = 0;
  virtual std::string GetRandomBotUsername() const = 0;
};

}  // namespace Plumtide::Profile::Avatars
