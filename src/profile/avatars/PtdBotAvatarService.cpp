/*
 * Finds names, and through them pictures, for bots, and downloads the preset avatars. With each
 * loaded game the name pool is emptied and refilled from the friend suggestions requested at that
 * moment; until they arrive, names come from the config asset read at startup. A request for the
 * bot placeholder becomes one for a name from this pool and goes on to the avatar service. Presets
 * bypass that service and go straight to the downloader, with a URL built from the configured
 * path.
 */
#include "profile/avatars/PtdBotAvatarService.h"

#include <array>

#include "framework/core/logging/PTDLogType.h"
#include "game/round/messages/RoundSyncs.h"
#include "net/codec/WireTypes.h"
#include "net/rest/Helpers.h"
#include "net/rest/RestConfig.h"
#include "platform/core/Random.h"
#include "platform/json/ConfigAsset.h"
#include "platform/text/Strings.h"
#include "social/friends/FriendWebSignals.h"
#include "social/friends/IFriendListService.h"

using Plumtide::PlatformClient::Messages::Sync::Game::GameLoadedSync;

namespace Plumtide::Profile::Avatars {
namespace {

constexpr int SuggestionsPerRound = 25;
// The position is the index that GetDefaultAvatar takes, so reordering changes what an index
// means: 0 is default_user.png and 5 is default_user_yellow.png.
constexpr std::array Presets{"default_user.png",       "default_user_blue.png", "default_user_gray.png",
                             "default_user_green.png", "default_user_pink.png", "default_user_yellow.png"};

struct AvatarsAsset {
  /// Separated by semicolons.
  std::string BotNames;
  /// A whole URL, or a path below the web API's.
  std::string DefaultAvatarRepoPath;
  DESCRIBE(AvatarsAsset, (), (BotNames, DefaultAvatarRepoPath))
};

}  // namespace

void PtdBotAvatarService::Initialize() {
  // If the asset can't be loaded, both fields stay empty and bots have no fallback names.
  if (const auto asset = LoadConfigAsset<AvatarsAsset>("Avatars")) {
    _botNames = Split(asset->BotNames, ';');
    _defaultAvatarRepoPath = asset->DefaultAvatarRepoPath;
  }
  _messageSubscriber->Subscribe<GameLoadedSync>(_listening, this, &PtdBotAvatarService::OnGameLoaded);
}

void PtdBotAvatarService::OnGameLoaded() {
  _availableNames.clear();
  // Without this, each game would add another handler, and a suggested name would enter the pool
  // several times.
  _hearingSuggestions.Renew();
  _signalSubscriber->Subscribe(_hearingSuggestions,
                               [this](const CV::Framework::Friends::SuggestedFriendsResponse& response) {
                                 for (const auto& player : Nio::OrEmpty(response.SuggestedFriends.SuggestedFriends)) {
                                   if (player.UserName) _availableNames.push_back(*player.UserName);
                                 }
                               });
  // Sent after the subscription is in place, so the answer can't arrive unheard.
  _friendListService->RequestSuggestedFriends(SuggestionsPerRound);
}

std::string PtdBotAvatarService::GetRandomBotUsername() const {
  // The lists are never mixed: a single suggested name is enough to set the asset's names aside.
  const std::vector<std::string>& names = _availableNames.empty() ? _botNames : _availableNames;
  return names.empty() ? "" : Random::Pick(names);
}

void PtdBotAvatarService::QueueLoadAvatar(std::string userName, const AvatarSize& size,
                                          Callback<void(Sprite)> onLoaded) {
  // Each request draws anew, so two loads for the placeholder can show different players. To keep
  // a bot's name and picture together, draw the name once with GetRandomBotUsername and pass that
  // in.
  if (userName == BotUsername) userName = GetRandomBotUsername();
  _avatarService->QueueLoadAvatar({std::move(userName), size, std::move(onLoaded)});
}

int PtdBotAvatarService::DefaultAvatarsCount() const { return static_cast<int>(Presets.size()); }

void PtdBotAvatarService::GetDefaultAvatar(int index, Callback<void(Sprite)> onLoaded) {
  // An index outside 0 to 5, negative ones included, makes at() throw.
  DownloadPreset(Presets.at(index), std::move(onLoaded));
}

Task<> PtdBotAvatarService::DownloadPreset(std::string fileName, Callback<void(Sprite)> onLoaded) {
  // Joined as they stand, with no separator added, so the configured path has to end in its own
  // slash.
  std::string url = _defaultAvatarRepoPath + fileName;
  // A scheme marks a whole URL; anything else is taken as a path on the web API's host.
  if (!Contains(url, "://")) url = CV::Framework::HttpClient::Helpers::Combine(_restConfig->Host(), url).Text();
  const auto download = _downloader->Download(url);
  co_await Completion{download.Untyped()};
  if (download.IsCompletedSuccessfully()) co_return onLoaded(download.Result().Data);
  CVLog::LogError(PTDLogType::AssetManager, "Cannot download avatar {0}", fileName);
}

}  // namespace Plumtide::Profile::Avatars
