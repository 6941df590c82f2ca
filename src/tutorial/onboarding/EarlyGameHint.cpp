#include "tutorial/onboarding/EarlyGameHint.h"

#include <algorithm>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tutorial/IFtueService.h"

namespace Plumtide::Scenes::Onboarding {
namespace {

constexpr std::string_view PlayKey = "tutorial_goal_dialogue_devade_001";
constexpr std::string_view CatalogKey = "tutorial_goal_dialogue_devade_002";

}  // namespace

void EarlyGameHintController::Start() {
  _bubbleButton->Clicked.Subscribe(this, [this] { OnSpeechBubbleClicked(); });
  if (_animator) _animator->OnEvent("TriggerSpeechBubble", {this, [this](int) { TriggerSpeechBubble(); }});
}

Task<> EarlyGameHintController::TriggerSpeechBubble() {
  // A scene without the catalog never shows the bubble. While the tutorial runs, Devade's own stories lead the way:
  // the tutorial leaves the world's gate open for its own taps, so the bubble would take the player past it.
  co_await WaitUntil(
      [this] { return _catalogModel && _catalogModel->IsInitialized() && !_ftueService->HasUnfinishedFtue(); });
  _bubbleText->SetTextKey(CanAffordAnyCatalogEntity() ? CatalogKey : PlayKey);
  _bubbleContainer->SetActive(true);
}

void EarlyGameHintController::OnSpeechBubbleClicked() {
  // While a tutorial or another event holds the world, the bubble waits.
  if (!_worldMapPresenter || !_worldMapPresenter->IsEventAvailable()) return;
  // The catalog opens at what the bubble spoke of: its first book may hold nothing within reach.
  if (auto item = FirstAffordableItem()) {
    return _signalSender->Send(Services::Clubhouse::Catalog::OpenCatalogSignal{.ItemEntityToOpenTo = std::move(item)});
  }
  _signalSender->SendEmpty<Scenes::Clubhouse::Signals::EnterToLobbySignal>();
}

// A piece that can still be bought comes first: the catalog opens at it.
Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr EarlyGameHintController::FirstAffordableItem() const {
  if (!_catalogModel) return nullptr;
  Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr owned;
  for (const auto& collection : _catalogModel->AllBuyableCatalogEntities()) {
    if (!*collection->IsUnlocked()) continue;
    for (const auto& item : collection->CatalogItemEntities) {
      if (!*item->CanAfford()) continue;
      if (!*item->IsCompleted()) return item;
      if (!owned) owned = item;
    }
  }
  return owned;
}

}  // namespace Plumtide::Scenes::Onboarding
