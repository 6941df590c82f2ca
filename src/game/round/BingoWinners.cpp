#include "game/round/BingoWinners.h"

#include "platform/tasks/Waits.h"
#include "profile/avatars/IPtdBotAvatarService.h"
#include "social/friends/IFriendServiceModel.h"

namespace Plumtide::Services::Game {

Task<BingoRankData> BingoWinners::GetRankDataFromDto(BingoRankDto winner, CancellationToken token) {
  if (const BingoRankData* known = Find(_cachedRankData, winner.BingoRank)) co_return *known;
  const BingoRankData data = _cachedRankData[winner.BingoRank] = Identify(winner);
  const auto hasAvatar = [&] { return static_cast<bool>(data.Avatar->Value()); };
  if (!hasAvatar()) co_await WaitUntil(hasAvatar, AvatarTimeLimit, token);
  co_return data;
}

void BingoWinners::Clear() {
  _cachedRankData.clear();
  _loadedTextures.clear();
}

BingoRankData BingoWinners::Identify(const BingoRankDto& winner) {
  if (const Friends::Domain::FriendPtr known = FindFriend(winner)) {
    return {.UserName = known->UserName(),
            .FriendshipLevel = known->Friendship ? known->Friendship->Level : BingoRankData::NoFriend,
            .BingoRank = winner.BingoRank,
            .Avatar = {known, &known->Avatar()}};
  }
  const bool isBot = winner.PlayerName == Profile::Avatars::IPtdBotAvatarService::BotUsername;
  const std::string userName = isBot ? _botAvatarService->GetRandomBotUsername() : winner.PlayerName;
  return {.UserName = userName, .BingoRank = winner.BingoRank, .Avatar = AvatarOfStranger(userName)};
}

Friends::Domain::FriendPtr BingoWinners::FindFriend(const BingoRankDto& winner) const {
  if (winner.IsNpc) {
    // The server names an NPC by its id.
    for (const auto& [id, npc] : _friendServiceModel->Npc()) {
      if (std::to_string(id) == winner.PlayerName) return npc;
    }
    return nullptr;
  }
  for (const auto& [id, player] : _friendServiceModel->PtdFriends()) {
    if (player->UserName() == winner.PlayerName) return player;
  }
  return nullptr;
}

std::shared_ptr<BingoWinners::Avatar> BingoWinners::AvatarOfStranger(const std::string& userName) {
  if (const auto* requested = Find(_loadedTextures, userName)) return *requested;
  const auto avatar = _loadedTextures[userName] = std::make_shared<Avatar>();
  _botAvatarService->QueueLoadAvatar(userName, Profile::Avatars::AvatarSize::SQUARE_NORMAL_SIZE,
                                     {this, [avatar](Sprite picture) { avatar->Set(std::move(picture)); }});
  return avatar;
}

}  // namespace Plumtide::Services::Game
