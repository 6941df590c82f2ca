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
  // A scene without the catalog never shows the bubble.
  co_await WaitUntil([this] { return _catalogModel && _catalogModel->IsInitialized(); });
  _bubbleText->SetTextKey(CanAffordAnyCatalogEntity() ? CatalogKey : PlayKey);
  _bubbleContainer->SetActive(true);
}

void EarlyGameHintController::OnSpeechBubbleClicked() {
  // While a tutorial or another event holds the world, the bubble waits.
  if (!_worldMapPresenter || !_worldMapPresenter->IsEventAvailable()) return;
  if (CanAffordAnyCatalogEntity()) return _signalSender->SendEmpty<Services::Clubhouse::Catalog::OpenCatalogSignal>();
  _signalSender->SendEmpty<Scenes::Clubhouse::Signals::EnterToLobbySignal>();
}

bool EarlyGameHintController::CanAffordAnyCatalogEntity() const {
  if (!_catalogModel) return false;
  return std::ranges::any_of(_catalogModel->AllBuyableCatalogEntities(), [](const auto& collection) {
    return *collection->IsUnlocked() &&
           std::ranges::any_of(collection->CatalogItemEntities, [](const auto& item) { return *item->CanAfford(); });
  });
}

}  // namespace Plumtide::Scenes::Onboarding
