#pragma once

#include <optional>
#include <vector>

#include "game/round/highscores/HighScoreComponentModel.h"
#include "game/round/highscores/PlayerPortraitComponent.h"
#include "platform/container/Inject.h"
#include "platform/core/ScheduledCall.h"

namespace Plumtide::Scenes::Game {

using Domain::HighScoreEntry;

class IGameUIFactory;

/// The winner of the first bingo in a portrait of its own, and a strip where each later winner enters from the
/// right and pushes the oldest out to the left. The player's own bingos are not pushed out: they move aside.
class HighScoreComponentView final : public Engine::Core::PanelView<HighScoreComponentModel> {
 public:
  /// While it waits to show the next rank.
  bool IsAnimating() const { return _animateTween.IsRunning(); }

 private:
  void OnDisable() override { _animateTween.Cancel(); }
  void OnModelApplied(const std::shared_ptr<HighScoreComponentModel>& model) override;
  void OnDispose() override { _highScoreSubscription.Renew(); }

  void UpdateListRectSize();
  float SlotPosition(int index) const;
  void OnNewEntryAdded(int rank);
  void AnimateNext(int rank);
  /// Whether it asked for a portrait of the strip.
  bool ShowEntry(const HighScoreEntry& entry);
  Task<> AddToStrip(HighScoreEntry entry);
  void Place(PlayerPortraitComponent& portrait, const HighScoreEntry& entry);

  /// Read for its size and speed.
  Wired<PlayerPortraitComponent> _smallPortrait{this, "smallPortrait"};
  Wired<Node> _listRectTransform{this, "listRectTransform"};
  Wired<Node> _playerBingosRectTransform{this, "playerBingosRectTransform"};
  Wired<PlayerPortraitComponent> _firstPlacePortrait{this, "firstPlacePortrait"};
  Inject<IGameUIFactory> _gameUIFactory;

  Scope _highScoreSubscription{this};
  /// Oldest first.
  std::vector<Ref<PlayerPortraitComponent>> _portraits;
  ScheduledCall _animateTween;
  int _currentRankIndex = 0;
  Vector2 _startPosition;
  Vector2 _endPosition;
  bool _isDisplayFull = false;
  float _portraitSize = 0;
  int _shownPortraitAmount = 0;
  Seconds _timePerEntry{};
};

}  // namespace Plumtide::Scenes::Game
