#pragma once

// What the round's model keeps besides the cards.

#include <memory>
#include <string>

#include "game/round/messages/RoundSyncs.h"
#include "platform/assets/Sprite.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Services::Game::Domain {

/// The server's verdict on one daub.
struct DaubedCellInfo {
  bool operator==(const DaubedCellInfo&) const = default;

  int CardId = 0;
  int CellIndex = 0;
  PlatformClient::Messages::Sync::Game::DaubedStatus Status{};
  bool IsFromPowerUp = false;
};

/// A bingo rank that has been won, as the screen shows it.
struct BingoRankData {
  static constexpr int NoFriend = -1;

  std::string UserName;
  int FriendshipLevel = NoFriend;
  int BingoRank = 0;
  /// Never null, but the picture may come late, or not at all.
  std::shared_ptr<const ReactiveProperty<Sprite>> Avatar = std::make_shared<ReactiveProperty<Sprite>>();
};

}  // namespace Plumtide::Services::Game::Domain
