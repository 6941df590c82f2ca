/*
 * Keeps two lists of names, one read at startup and one refilled for each game, and picks from
 * them when a bot needs a name. Avatars by name go through the ordinary avatar service, while
 * presets are downloaded here. The message that a game has loaded drives the refill, so until the
 * first one only the startup names are in use.
 */
#pragma once

#include <vector>

#include "framework/core/downloads/AssetDownloader.h"
#include "framework/core/messages/MessageBus.h"
#include "framework/core/signals/SignalBus.h"
#include "profile/avatars/IAvatarService.h"
#include "profile/avatars/IPtdBotAvatarService.h"

namespace CV::Framework::HttpClient::Rest {
class IRestConfig;
}
namespace CV::Framework::Friends {
class IFriendListService;
}

namespace Plumtide::Profile::Avatars {

/// Takes its names from the players that the web API suggests for each round, and else from the config asset
/// "Avatars".
class PtdBotAvatarService final : public Object,
                                  public IPtdBotAvatarService,
                                  public IInitializable,
                                  public IDisposable {
 public:
  DESCRIBE_BASES(PtdBotAvatarService, IPtdBotAvatarService)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  void QueueLoadAvatar(std::string userName, const AvatarSize& size, Callback<void(Sprite)> onLoaded) override;
  void GetDefaultAvatar(int index, Callback<void(Sprite)> onLoaded) override;
  int DefaultAvatarsCount() const override;
  std::string GetRandomBotUsername() const override;

 private:
  void OnGameLoaded();
  Task<> DownloadPreset(std::string fileName, Callback<void(Sprite)> onLoaded);

  Inject<CV::Framework::Avatars::IAvatarService> _avatarService;
  Inject<CV::Framework::Friends::IFriendListService> _friendListService;
  Inject<AssetDownloading::IAssetDownloader<Sprite>> _downloader;
  Inject<CV::Framework::HttpClient::Rest::IRestConfig> _restConfig;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
  // Separate from _listening, since OnGameLoaded renews it each time, and renewing the other would
  // also end the subscription that calls OnGameLoaded.
  Scope _hearingSuggestions{this};
  // The fallback, split from the config asset once in Initialize.
  std::vector<std::string> _botNames;
  // Names suggested since the last loaded game; preferred over _botNames as soon as it has an
  // entry.
  std::vector<std::string> _availableNames;
  std::string _defaultAvatarRepoPath;
};

}  // namespace Plumtide::Profile::Avatars
