#pragma once

#include <map>

#include "game/round/domain/RoundRecords.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Profile::Avatars {
class IPtdBotAvatarService;
}
namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}
namespace Plumtide::Services::Friends::Domain {
class Friend;
}

namespace Plumtide::Services::Game {

using Domain::BingoRankData;
using Domain::BingoRankDto;

/// Gives a round's winners their names and faces. A rank keeps them until the round ends, also through a reconnect.
class BingoWinners final : public Object {
 public:
  /// How long a winner is kept back for the picture. One that comes later is filled in.
  static constexpr Seconds AvatarTimeLimit{1};

  Task<BingoRankData> GetRankDataFromDto(BingoRankDto winner, CancellationToken token);
  void Clear();

 private:
  using Avatar = ReactiveProperty<Sprite>;

  BingoRankData Identify(const BingoRankDto& winner);
  std::shared_ptr<Friends::Domain::Friend> FindFriend(const BingoRankDto& winner) const;
  std::shared_ptr<Avatar> AvatarOfStranger(const std::string& userName);

  Inject<Friends::IFriendServiceModel> _friendServiceModel;
  Inject<Profile::Avatars::IPtdBotAvatarService> _botAvatarService;
  std::map<int, BingoRankData> _cachedRankData;
  std::map<std::string, std::shared_ptr<Avatar>> _loadedTextures;
};

}  // namespace Plumtide::Services::Game
