#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Plumtide::Scenes::Game::Domain {

/// One line of the round's high scores. It is known by who won which rank.
struct HighScoreEntry {
  HighScoreEntry(std::string username, int bingoRank, bool isCurrentPlayer)
      : Username(std::move(username)), BingoRank(bingoRank), IsCurrentPlayer(isCurrentPlayer) {}

  bool operator==(const HighScoreEntry& other) const {
    return Username == other.Username && IsCurrentPlayer == other.IsCurrentPlayer && BingoRank == other.BingoRank;
  }

  std::size_t GetHashCode() const {
    return (std::hash<std::string>()(Username) * 397 ^ (IsCurrentPlayer ? 1 : 0)) * 397 ^ BingoRank;
  }

  std::string Username;
  int BingoRank;
  bool IsCurrentPlayer;
  int FriendshipLevel = 0;
  bool IsItemWinner = false;
  /// Shared with whoever loads it.
  std::shared_ptr<const ReactiveProperty<Sprite>> ProfilePicture;
};

}  // namespace Plumtide::Scenes::Game::Domain
