#pragma once

#include <vector>

#include "platform/container/Inject.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/world/Camera.h"

namespace Plumtide::Services::Game {
class IGameService;
}

namespace Plumtide::Scenes::Game {

class CardComponentView;

/// Turns taps on the cards into daubs. A tap near a called number that is still open daubs that number, so a finger
/// need not hit the cell exactly; buttons and blockers keep their taps.
class GameScreenInputHandler final : public Object, public IDisposable {
 public:
  /// For a device that reports a density that cannot be right.
  static constexpr float DefaultDpi = 96;

  /// The views are indexed by card; the range is in inches. The screen and the world meet through the first camera.
  void Initialize(std::vector<Ref<CardComponentView>> cardComponentViews, float daubAssistRange);
  void Dispose() override { _touches.Renew(); }

  /// A tap that began and ended on this cell: card index, cell index.
  Event<int, int> CellDaubed;

 private:
  void OnFingerDown(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  Vector2 ToWorld(Vector2 screen) const;
  int GetClosestCard(Vector2 worldPosition) const;
  static bool IsPositionInsideCell(const Node& cell, Vector2 screenPosition);
  static float GetSqrDistanceToObject(const Node& object, Vector2 from);

  Inject<Services::Game::IGameService> _gameService;
  Ref<Camera> _camera;
  std::vector<Ref<CardComponentView>> _cardComponentViews;
  float _maxSqrDaubAssistDistance = 0;
  int _targetCardIndex = -1;
  int _targetCellIndex = -1;
  Scope _touches{this};
};

}  // namespace Plumtide::Scenes::Game
