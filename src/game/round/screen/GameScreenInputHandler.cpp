/*
 * A press picks a card and one of its cells, and a release on that same cell reports the daub.
 * OnFingerDown finds the nearest card, ranks its cells by distance, presses the card's button and
 * keeps both indices; OnFingerUp takes the indices back and raises CellDaubed if the finger still
 * fits the cell. Distances are squared world units, while the inside test starts from the screen
 * position. Initialize has to come first, as it sets the camera, the reach and the card list and
 * subscribes to the fingers.
 */
#include "game/round/screen/GameScreenInputHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/round/IGameService.h"
#include "game/round/cards/CardComponentView.h"
#include "platform/host/Screen.h"

using Plumtide::Scenes::Game::Domain::DaubState;
using Plumtide::Scenes::Game::UI::Card::CardCell::ClickableCardCellView;

namespace Plumtide::Scenes::Game {
namespace {

constexpr float MaxDpi = 1000;
constexpr float MinDpi = 20;

struct Candidate {
  Ref<ClickableCardCellView> Cell;
  float SqrDistance = 0;
  int Index = 0;
};

}  // namespace

void GameScreenInputHandler::Initialize(std::vector<Ref<CardComponentView>> cardComponentViews, float daubAssistRange) {
  const std::vector<Ref<Camera>> cameras = Camera::AllCameras();
  _camera = cameras.empty() ? Ref<Camera>() : cameras.front();
  // The density of the display's own pixels, which is what a device reports and what the fallback stands for.
  float dpi = Screen::Dpi() * Screen::DevicePixelRatio();
  // NaN needs its own test, since both comparisons are false for it.
  if (std::isnan(dpi) || dpi > MaxDpi || dpi < MinDpi) dpi = DefaultDpi;
  const Vector2 middle = Screen::Size() * 0.5f;
  const float reach = Screen::FromDevicePixels(dpi * daubAssistRange);
  // The reach is a length, so two screen points are converted and subtracted, which cancels the
  // camera's own position. Without a camera ToWorld changes nothing and the radius equals the
  // reach.
  const float radius = ToWorld(middle + Vector2{reach, 0}).X - ToWorld(middle).X;
  _maxSqrDaubAssistDistance = radius * radius;

  _cardComponentViews = std::move(cardComponentViews);
  _touches.Renew();
  Input::FingerUp().Subscribe(_touches, [this](const Finger& finger) { OnFingerUp(finger); });
  Input::FingerDown().Subscribe(_touches, [this](const Finger& finger) { OnFingerDown(finger); });
}

Vector2 GameScreenInputHandler::ToWorld(Vector2 screen) const {
  return _camera ? _camera->ScreenToWorld(screen) : screen;
}

float GameScreenInputHandler::GetSqrDistanceToObject(const Node& object, Vector2 from) {
  return (object.Position() - from).LengthSquared();
}

bool GameScreenInputHandler::IsPositionInsideCell(const Node& cell, Vector2 screenPosition) {
  const Vector2 local = cell.ScreenToLocal(screenPosition);
  const Vector2 size = cell.Size();
  const Vector2 pivot = cell.Pivot();
  return local.X >= -pivot.X * size.X && local.X <= (1 - pivot.X) * size.X && local.Y >= -pivot.Y * size.Y &&
         local.Y <= (1 - pivot.Y) * size.Y;
}

// Returns -1 if there is no view to choose. Empty entries are skipped but keep their index, and of
// two equally near cards the first wins.
int GameScreenInputHandler::GetClosestCard(Vector2 worldPosition) const {
  int closest = -1;
  float closestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(_cardComponentViews); ++i) {
    if (!_cardComponentViews[i]) continue;
    const float distance = GetSqrDistanceToObject(_cardComponentViews[i]->GetNode(), worldPosition);
    if (distance < closestDistance) {
      closestDistance = distance;
      closest = i;
    }
  }
  return closest;
}

void GameScreenInputHandler::OnFingerDown(const Finger& finger) {
  if (_cardComponentViews.empty() || finger.StartedOverGui || Input::IsOverGui(finger.ScreenPosition)) return;
  const Vector2 world = ToWorld(finger.ScreenPosition);
  const int cardIndex = GetClosestCard(world);
  if (cardIndex < 0) return;
  CardComponentView& card = *_cardComponentViews[cardIndex];

  std::vector<Candidate> candidates;
  candidates.reserve(CellsPerCard - 1);
  for (int i = 0; i < std::ssize(card.Cells()); ++i) {
    const Ref<ClickableCardCellView> cell = dynamic_cast<ClickableCardCellView*>(card.Cells()[i].Get());
    // Cells of another class are left out, so a candidate's place in this list can differ from its
    // place on the card; Index keeps the latter for OnFingerUp.
    if (cell) candidates.push_back({cell, GetSqrDistanceToObject(cell->GetNode(), world), i});
  }
  if (candidates.empty()) return;
  std::ranges::stable_sort(candidates, {}, &Candidate::SqrDistance);

  // The nearest called number that is still open wins, within reach.
  const auto& drawn = _gameService->Model().DrawnBalls();
  const Candidate* target = nullptr;
  for (const Candidate& candidate : candidates) {
    // The list is sorted, so the first cell out of reach ends the search.
    if (candidate.SqrDistance > _maxSqrDaubAssistDistance) break;
    if (!candidate.Cell->IsInteractable() || candidate.Cell->DaubState() != DaubState::Undaubed) continue;
    if (drawn.Contains(candidate.Cell->Number())) {
      target = &candidate;
      break;
    }
  }
  // Without a called open number in reach, the nearest cell is taken whatever its number. The
  // inside test helps where a cell is larger than the reach and the finger is near its corner.
  if (target == nullptr) {
    const Candidate& nearest = candidates.front();
    if (nearest.SqrDistance <= _maxSqrDaubAssistDistance ||
        IsPositionInsideCell(nearest.Cell->GetNode(), finger.ScreenPosition)) {
      target = &nearest;
    }
  }
  if (target == nullptr || !target->Cell->IsInteractable()) return;

  _targetCardIndex = cardIndex;
  _targetCellIndex = target->Index;
  card.OnCellButtonPressed();
}

void GameScreenInputHandler::OnFingerUp(const Finger& finger) {
  if (_targetCardIndex < 0 || _targetCellIndex < 0) return;
  // The target is cleared before the checks below, so a release that fails them leaves nothing for
  // the next one.
  const int cardIndex = std::exchange(_targetCardIndex, -1);
  const int cellIndex = std::exchange(_targetCellIndex, -1);
  const Ref<CardComponentView> card = _cardComponentViews.at(cardIndex);
  if (!card) return;
  card->OnCellButtonReleased();

  const Node& cell = card->Cells().at(cellIndex)->GetNode();
  // The release is judged by the same reach and bounds as the press, so sliding off the cell
  // cancels the daub, although the button has been released either way.
  if (GetSqrDistanceToObject(cell, ToWorld(finger.ScreenPosition)) <= _maxSqrDaubAssistDistance ||
      IsPositionInsideCell(cell, finger.ScreenPosition)) {
    CellDaubed.Raise(cardIndex, cellIndex);
  }
}

}  // namespace Plumtide::Scenes::Game
