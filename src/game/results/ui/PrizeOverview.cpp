/*
 * Shows the prize item of a round and runs the level bar up by the experience that came with it.
 * The presenter takes the bundle from the result service and settles which item stands for it; the
 * view then fills in image, text and the bar's starting level. Show plays the timed steps, Skip
 * jumps to the bar's end state, and Hide switches both animators off.
 */
#include "game/results/ui/PrizeOverview.h"

#include "clubhouse/delivery/domain/Safe.h"
#include "framework/config/localization/LocalizationManager.h"
#include "game/results/IResultService.h"
#include "profile/player/IPTDProfileModel.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "ui/bag/ClubItemData.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IClubItemFactory.h"

namespace Plumtide::Scenes::Results {

using CV::Framework::Inventory::MerchandiseType;

namespace {

std::shared_ptr<CV::Framework::Shop::Data::Entities::Item> FirstOfType(
    const CV::Framework::Shop::Data::Entities::Bundle& bundle, MerchandiseType type) {
  for (const auto& item : bundle.Items()) {
    if (item->Type == type) return item;
  }
  return nullptr;
}

}  // namespace

// Counts just the first experience item of the bundle, and gives 0 without a bundle or such an
// item.
std::int64_t ResultsPrizeOverviewModel::ExperienceAmount() const {
  if (!ItemPrizeBundle) return 0;
  const auto experience = FirstOfType(*ItemPrizeBundle, MerchandiseType::Experience);
  return experience ? experience->Amount : 0;
}

void ResultsPrizeOverviewPresenter::OnApplyInputData() {
  Model->ItemPrizeBundle =
      std::dynamic_pointer_cast<CV::Framework::Shop::Data::Entities::Bundle>(_resultService->ItemPrizeBundle());
  // The cast gives null for no bundle or for an entity of another type; PrizeClubItemData is then
  // left as it was.
  if (!Model->ItemPrizeBundle) return;
  const auto item = FirstOfType(*Model->ItemPrizeBundle, MerchandiseType::GameItem);
  // A bundle without a game item is presented as the item that Safe() gives.
  Model->PrizeClubItemData = item ? _inventoryService->GetItemById(item->ExternalItemId) : Services::Inventory::Safe();
}

void ResultsPrizeOverviewView::OnModelApplied(const std::shared_ptr<ResultsPrizeOverviewModel>& model) {
  if (!model->ItemPrizeBundle || !model->PrizeClubItemData) return;
  _clubItemFactory->GetSprite(model->PrizeClubItemData, {this, [this](Sprite sprite) {
                                                           // An empty sprite leaves the present image in place.
                                                           if (sprite) _prizeImage->SetSprite(sprite);
                                                         }});
  const auto& localization = *CV::Framework::Localization::Core::LocalizationManager::Instance();
  _prizeMessageText->UpdateArgs(
      {{"gameItem", localization.GetTextOrKey(model->PrizeClubItemData->DisplayNameLocalizationKey)}});
  _levelSliderComponent->Initialize(_ptdProfileModel->GetPlayerLevelSegment(), *_ptdProfileModel->Experience());
}

Routine ResultsPrizeOverviewView::Show() {
  _animator->GetNode().SetActive(true);
  _animator->SetBool("isVisible", true);
  co_await Delay(*_timeBetweenAppearAndProgressBar);
  _progressBarAnimator->GetNode().SetActive(true);
  _progressBarAnimator->SetBool("isVisible", true);
  co_await Delay(*_timeBetweenProgressBarAndAnimate);
  if (const std::int64_t amount = Model->ExperienceAmount(); amount > 0) {
    // The animation's returned duration is waited out, so the closing pause starts once the bar
    // has arrived.
    co_await Delay(_levelSliderComponent->AnimateToExperience(_levelSliderComponent->TargetExperience() + amount));
  }
  co_await Delay(*_timeBetweenAnimateAndHide);
}

void ResultsPrizeOverviewView::Skip() {
  _progressBarAnimator->SetBool("isVisible", false);
  if (const std::int64_t amount = Model ? Model->ExperienceAmount() : 0; amount > 0) {
    // Starts from the profile's experience, because Show may already have raised the bar's target.
    // With 900 and a prize of 50, the target may be 950 by now, and adding to it would give 1000.
    _levelSliderComponent->SetToExperience(*_ptdProfileModel->Experience() + amount);
  }
}

Routine ResultsPrizeOverviewView::Hide() {
  _animator->SetBool("isVisible", false);
  _progressBarAnimator->SetBool("isVisible", false);
  co_await Delay(*_timeBetweenHideAndNext);
}

}  // namespace Plumtide::Scenes::Results
