/*
 * Drives the cards that sell a club item or a whole section from the results screen. The shared
 * template turns three reactive values, affordable, progress and completed, into button states, a
 * moving progress bar and animator triggers, and raises events for the buy, confirm and cancel
 * clicks. The item card takes the values straight from its model, while the section card works
 * them out from its costs and caches them until the model is unset. The purchase itself is left to
 * whoever listens to the events.
 */
#include "game/results/ui/CatalogCards.h"

#include <cmath>

#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/catalog/ICatalogProxy.h"
#include "ui/bag/ClubItemData.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components {

using Services::Clubhouse::Catalog::CatalogItemLocationConfig;

template <class TModel>
void ResultsBuyableCard<TModel>::Awake() {
  _buyButton->Clicked.Subscribe(this, [this] { BuyClicked.Raise(this); });
  _buyConfirmButton->Clicked.Subscribe(this, [this] {
    // Both buttons go off before the event is raised, so a quick second click cannot confirm the
    // same purchase twice.
    _buyButton->SetInteractable(false);
    _buyConfirmButton->SetInteractable(false);
    BuyConfirmClicked.Raise(this);
  });
  _buyCancelButton->Clicked.Subscribe(this, [this] { BuyCancelClicked.Raise(this); });
}

template <class TModel>
void ResultsBuyableCard<TModel>::OnEnable() {
  // Sends the trigger again each time the card is enabled, as OnCanAffordChanged sends it only
  // when its handler is called.
  if (this->Model && !**CanAfford()) _animator->SetTrigger("progress");
}

template <class TModel>
void ResultsBuyableCard<TModel>::OnModelApplied(const TModel& /*model*/) {
  if (const auto config = CatalogProxy->GetConfigForLocation(SectionType())) SetLocationConfig(*config);
  const CostList costs = Costs();
  // Goes over the views and not the costs, so spare views are cleared: with two costs and three
  // views the third gets null.
  for (std::size_t j = 0; j < _costViews->size(); ++j) {
    (*_costViews)[j]->ApplyModel(j < costs.size() ? costs[j] : nullptr);
  }
  // Has to precede the subscription to the progress, because OnProgressChanged starts its tween
  // from the current fill and the bar should rise from 0.
  _progressFill->SetFillAmount(0);
  // The handlers are kept in ModelSubscriptions, tied to the model and not to the life of the
  // card.
  CanAfford()->Subscribe(this->ModelSubscriptions, [this](bool canAfford) { OnCanAffordChanged(canAfford); });
  NewProgress()->Subscribe(this->ModelSubscriptions, [this](float progress) { OnProgressChanged(progress); });
  IsCompleted()->Subscribe(this->ModelSubscriptions, [this](bool completed) { OnCompletedChanged(completed); });
}

template <class TModel>
void ResultsBuyableCard<TModel>::SetLocationConfig(const CatalogItemLocationConfig& config) {
  // The section name is optional on a card, whereas the location indicator is used without a test.
  if (_sectionNameText) _sectionNameText->UpdateValue(config.LocationNameKey);
  ClubItemFactory->LoadLocationSprite(config, {this, [this](Sprite sprite) {
                                                 if (sprite) _locationIndicator->SetSprite(sprite);
                                               }});
  for (const auto& graphic : *_colorableGraphics) graphic->SetColor(config.LinkedColor);
}

template <class TModel>
void ResultsBuyableCard<TModel>::OnProgressChanged(float progress) {
  // Two tweens must not write the same fill. The new one then sets out from wherever the bar
  // stands, without a jump.
  _progressTween.Kill();
  const float from = _progressFill->FillAmount();
  _progressTween = Tween(this, *_progressAnimateTime,
                         {this, [this, from, progress](float share) {
                            const float fill = std::lerp(from, progress, share);
                            _progressFill->SetFillAmount(fill);
                            // Only the text is clamped and cut to a whole percentage. Halfway from
                            // 0 to 0.5 it shows 25, a fill of 0.999 shows 99 and one of 1.2 shows
                            // 100.
                            _progressText->SetText(fmt::format(fmt::runtime(*_progressTemplate),
                                                               static_cast<int>(std::clamp(fill, 0.f, 1.f) * 100)));
                          }});
}

template <class TModel>
void ResultsBuyableCard<TModel>::OnCanAffordChanged(bool canAfford) {
  // Paying can make the card unaffordable again, and without this check the "progress" trigger
  // would follow "completed".
  if (_isBought) return;
  RefreshBuyButtonInteractable(true);
  if (!canAfford) _animator->SetTrigger("progress");
}

template <class TModel>
void ResultsBuyableCard<TModel>::OnCompletedChanged(bool completed) {
  if (!completed) return;
  RefreshBuyButtonInteractable(true);
  SetBought();
}

template <class TModel>
void ResultsBuyableCard<TModel>::RefreshBuyButtonInteractable(bool isConnected) {
  // The order matters: the model is tested first, because CanAfford() and IsCompleted() of an item
  // card reach into it.
  const bool interactable = isConnected && this->Model && **CanAfford() && !**IsCompleted();
  _buyButton->SetInteractable(interactable);
  _buyConfirmButton->SetInteractable(interactable);
}

template <class TModel>
void ResultsBuyableCard<TModel>::SetBought() {
  _isBought = true;
  _animator->SetTrigger("completed");
}

template <class TModel>
void ResultsBuyableCard<TModel>::OnDestroyEvent() {
  Engine::Components::UI::ComponentView<TModel>::OnDestroyEvent();
  // The tween's callback uses this card, so it must not outlive it.
  _progressTween.Kill();
}

// The template's methods are defined in this source file, so each model type needs its
// instantiation here for other sources to link against it.
template class ResultsBuyableCard<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr>;
template class ResultsBuyableCard<std::shared_ptr<Services::Clubhouse::PtdSectionEntity>>;

// An item.

int ResultsCatalogCard::SectionType() const { return Model->CatalogItemData.ClubItemData->SectionType; }
// Shares ownership of the model while pointing at one of its members, so the property lives as
// long as the pointer. The model must be set, as there is no test here.
ReactivePtr<float> ResultsCatalogCard::NewProgress() const { return {Model, &Model->NewProgress()}; }
ReactivePtr<bool> ResultsCatalogCard::IsCompleted() const { return {Model, &Model->IsCompleted()}; }
ReactivePtr<bool> ResultsCatalogCard::CanAfford() const { return {Model, &Model->CanAfford()}; }
// Gives an empty list without a model, so the cost views are cleared and nothing is dereferenced.
CostList ResultsCatalogCard::Costs() const { return Model ? Model->Costs : CostList{}; }

void ResultsCatalogCard::OnModelApplied(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& model) {
  ResultsBuyableCard::OnModelApplied(model);
  const auto& item = model->CatalogItemData.ClubItemData;
  _itemNameText->UpdateValue(item->DisplayNameLocalizationKey);
  ClubItemFactory->GetSprite(item, {this, [this](Sprite sprite) {
                                      if (sprite) _itemImage->SetSprite(sprite);
                                    }});
}

// A section.

int ResultsSectionCard::SectionType() const { return Model->Data()->Type; }
ReactivePtr<bool> ResultsSectionCard::IsCompleted() const { return {Model, &Model->IsUnlocked()}; }
CostList ResultsSectionCard::Costs() const { return Model && Model->CostData() ? *Model->CostData() : CostList{}; }

ReactivePtr<bool> ResultsSectionCard::CanAfford() const {
  // Made once per model, so the value that the buttons read is the same property that
  // OnModelApplied subscribed to.
  if (!_canAfford) _canAfford = Services::Inventory::InventoryServiceExtension::CanAffordAllReactive(Costs());
  return _canAfford;
}

ReactivePtr<float> ResultsSectionCard::NewProgress() const {
  // Cached as well, since a second build would subscribe another set of handlers to the same
  // costs.
  if (_newProgress) return _newProgress;
  _newProgress = std::make_shared<ReactiveProperty<float>>(0.f);
  const CostList costs = Costs();
  // Weak, as each cost holds this handler: strong, they would hold each other for ever.
  std::vector<std::weak_ptr<ReactiveCostData>> weak(costs.begin(), costs.end());
  const auto average = [weak, progress = std::weak_ptr(_newProgress)](float) {
    const auto shared = progress.lock();
    // A section without costs keeps its progress at 0, and the division by the number of costs is
    // never reached.
    if (weak.empty() || !shared) return;
    float sum = 0;
    for (const auto& cost : weak) {
      // A cost that no longer exists adds nothing but still counts in the divisor. Two costs at 1
      // and 0.5 give 0.75; with the second one gone the result is 0.5.
      if (const auto held = cost.lock()) sum += *held->NewProgress();
    }
    *shared = sum / static_cast<float>(weak.size());
  };
  // One handler serves all the costs. It ignores the value it is given and works out the whole
  // average again, so the order of the changes doesn't matter.
  for (const auto& cost : costs) cost->NewProgress().Subscribe(ModelSubscriptions, average);
  return _newProgress;
}

void ResultsSectionCard::OnModelUnset() {
  ResultsBuyableCard::OnModelUnset();
  // Without this reset the next model would be shown with the affordability and progress of the
  // one before.
  _canAfford = nullptr;
  _newProgress = nullptr;
}

void ResultsSectionCard::SetLocationConfig(const CatalogItemLocationConfig& config) {
  ResultsBuyableCard::SetLocationConfig(config);
  // The preview comes through a callback, and an empty sprite leaves the present image in place.
  ClubItemFactory->LoadSectionPreviewSprite(config, {this, [this](Sprite sprite) {
                                                       if (sprite) _sectionImage->SetSprite(sprite);
                                                     }});
}

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Components
