/*
 * Chooses which catalog items the results screen offers, shows their cards beside the section that
 * can be built, and carries out purchases. The presenter sorts unfinished items by what the round
 * did to their progress, picks a limited number and stores them in the model, with a reason if
 * none is left. The view then creates the cards and follows their events. A first press just
 * highlights a card and adds its currencies to the top bar; a confirmation goes up through
 * CardBuyClicked to the presenter, which calls the services and passes the answer back to the
 * card. Answers can come late, so their callbacks hold cards by Ref and are tied to a scope that
 * ends with the presenter.
 */
#include "game/results/ui/CatalogOverview.h"

#include <algorithm>

#include "clubhouse/catalog/ICatalogProxy.h"
#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/progress/IItemProgressProxy.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "game/results/IResultService.h"
#include "game/results/ui/ResultsUIFactory.h"
#include "profile/player/IPTDProfileModel.h"
#include "shop/ShopSignals.h"
#include "shop/catalog/IShopModel.h"
#include "social/inbox/domain/InboxMail.h"
#include "ui/bag/ClubItemData.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/RoomNotBuiltQuestion.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/topbar/ILevelStrategy.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview {

using CV::Framework::Inventory::MerchandiseType;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity;
using State = CatalogItemProgressState;

// Adds up every experience item of each mail's bundle. An exceptProductId of 0 means no exception;
// any other value leaves out all mails with that product, not just one. Mails whose bundle the
// shop model can't find count for nothing.
std::int64_t UnclaimedExperience(const Services::Clubhouse::Delivery::IDeliveryItemsService& deliveries,
                                 const CV::Framework::Shop::IShopModel& shop, std::int64_t exceptProductId) {
  std::int64_t experience = 0;
  for (const auto& mail : deliveries.GetAllUnclaimedMails()) {
    if (exceptProductId != 0 && mail->RewardProductId == exceptProductId) continue;
    const auto bundle = shop.TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(mail->RewardProductId);
    if (!bundle) continue;
    for (const auto& item : bundle->Items()) {
      if (item->Type == MerchandiseType::Experience) experience += item->Amount;
    }
  }
  return experience;
}

// One set serves all presenters, since it is a function static. It is returned by reference
// because SelectDisplayedItems marks items in it, and nothing here stores it beyond the running
// process.
std::set<std::int64_t>& ResultsCatalogOverviewPresenter::ViewedBundleIds() {
  static std::set<std::int64_t> viewed;
  return viewed;
}

// Rebuilds the progress from before the round by taking the round's winnings off the present
// amounts, then averages over the costs. With a cost of 100, an amount of 80 and 30 won, that cost
// gives (80 - 30) / 100 = 0.5; a second cost already at 1 makes the result 0.75. An empty list
// gives 0.
float ResultsCatalogOverviewPresenter::GetSubtractedProgress(const CostList& costs) const {
  if (costs.empty()) return 0;
  float sum = 0;
  for (const auto& cost : costs) {
    const auto* won = Find(_resultService->Currencies(), cost->CurrencyType);
    if (won != nullptr && cost->Cost > 0) {
      // The clamp keeps a surplus in one currency from making up for a lack in another: 250 held
      // against a cost of 100 still counts as 1. It also turns a negative difference into 0.
      sum += std::clamp(static_cast<float>(*cost->Amount() - *won) / static_cast<float>(cost->Cost), 0.f, 1.f);
    } else {
      // Without winnings in this currency the round changed nothing, so the present progress is
      // also the earlier one. A cost of 0 comes here too, which avoids dividing by it.
      sum += *cost->NewProgress();
    }
  }
  return sum / static_cast<float>(costs.size());
}

// Going from 0.5 to 1 gives NewBuyable, from 1 to 1 AlreadyBuyable, from 0.5 to 0.8 Progressed,
// and no gain below 1 gives None. An item without costs has an earlier progress of 0, so it counts
// as NewBuyable once its present progress is 1.
CatalogItemProgressState ResultsCatalogOverviewPresenter::GetEntityProgressState(const CatalogItemEntity& item) const {
  const float before = GetSubtractedProgress(item.Costs);
  const float now = *item.NewProgress();
  if (now >= 1) return before < 1 ? State::NewBuyable : State::AlreadyBuyable;
  return now > before ? State::Progressed : State::None;
}

void ResultsCatalogOverviewPresenter::AddProgressEligibleEntities(ItemsByProgress& states) const {
  auto collections = _catalogServiceModel->AllBuyableCatalogEntities();
  // The order matters later, because SelectDisplayedItems takes from the front of each list: items
  // of lower unlock levels come first. The stable sort keeps the given order among collections of
  // the same level.
  std::ranges::stable_sort(collections, {}, [](const auto& c) { return c->CollectionCollectionData.UnlockLevel; });
  for (const auto& collection : collections) {
    if (!*collection->IsUnlocked() || *collection->IsCompleted()) continue;
    for (const auto& item : collection->CatalogItemEntities) {
      if (*item->IsCompleted()) continue;
      states[GetEntityProgressState(*item)].push_back(item);
    }
  }
}

// Take most = 10, desiredProgress = 5, with 2 new, 1 already buyable and 8 progressed items. Five
// places are held for progress, the 2 new ones go in, 3 places are open to the buyable one, and
// progressed items fill the remaining 7. With 7 new ones, 5 of them and 5 progressed are shown.
std::vector<CatalogItemPtr> SelectDisplayedItems(const ItemsByProgress& items, int most, int desiredProgress,
                                                 std::set<std::int64_t>& viewed) {
  static const std::vector<CatalogItemPtr> none;
  const auto of = [&items](State state) -> const std::vector<CatalogItemPtr>& {
    const auto* found = Find(items, state);
    return found != nullptr ? *found : none;
  };
  std::vector<CatalogItemPtr> shown;
  const auto append = [&shown](const std::vector<CatalogItemPtr>& list, int count) {
    // A negative count appends nothing, which the calls below rely on when more places are held
    // back than `most` allows.
    for (int i = 0; i < std::min<int>(count, static_cast<int>(list.size())); ++i) shown.push_back(list[i]);
  };
  // Holds back no more places than there are progressed items, so that none stays empty for their
  // sake.
  const int progressPlaces = std::min<int>(static_cast<int>(of(State::Progressed).size()), desiredProgress);
  append(of(State::NewBuyable), most - progressPlaces);

  // Those that the player could buy before the round take turns, screen by screen.
  const auto& buyable = of(State::AlreadyBuyable);
  const int room = std::max(0, most - static_cast<int>(shown.size()) - progressPlaces);
  std::vector<std::size_t> picked;
  const auto isPicked = [&picked](std::size_t i) { return std::ranges::find(picked, i) != picked.end(); };
  for (std::size_t i = 0; i < buyable.size() && std::ssize(picked) < room; ++i) {
    // The insert both tests and marks: its second value is true just for an id not seen before.
    // The loop checks for room first, so no item is marked without being shown.
    if (viewed.insert(buyable[i]->CatalogItemData.BundleId).second) picked.push_back(i);
  }
  // Too few unseen items are left, so a new turn starts. With A, B, C, D and room for 3, the first
  // screen shows A, B, C; the second picks D, clears the set and adds A and B. If every buyable
  // item is already picked, there is nothing to add and the set stays as it is.
  if (std::ssize(picked) < room && buyable.size() > picked.size()) {
    viewed.clear();
    for (std::size_t i = 0; i < buyable.size() && std::ssize(picked) < room; ++i) {
      if (!isPicked(i)) picked.push_back(i);
    }
    // Marks the items of the first loop again as well, since the clear has removed them too.
    for (const std::size_t i : picked) viewed.insert(buyable[i]->CatalogItemData.BundleId);
  }
  for (const std::size_t i : picked) shown.push_back(buyable[i]);

  append(of(State::Progressed), most - static_cast<int>(shown.size()));
  // Items that the round did not help are a last resort, shown when the three other groups have
  // given nothing.
  if (shown.empty()) append(of(State::None), most);
  return shown;
}

void ResultsCatalogOverviewPresenter::OnApplyInputData() {
  Model->SectionEntity = _itemProgressProxy->GetBuyableSectionEntity();
  ItemsByProgress states;
  AddProgressEligibleEntities(states);
  Model->DisplayedItems =
      SelectDisplayedItems(states, View->MaxDisplayedCards(), View->DesiredProgressCards(), ViewedBundleIds());
  Model->EmptyReason = Model->DisplayedItems.empty() ? FindEmptyReason() : ResultsCatalogEmptyReason::None;
}

// Compares the lowest level that unlocks another collection with the level the player would reach
// by unpacking all deliveries. If that collection needs level 5 and the pending experience leads
// to 5, the answer is NeedToUnpack; if it leads to 4, NeedToLevelUp. With no locked collection
// left it is CompletedCatalog. It never returns None, which the view takes to mean that there are
// items.
ResultsCatalogEmptyReason ResultsCatalogOverviewPresenter::FindEmptyReason() const {
  const std::int64_t pending = UnclaimedExperience(*_deliveryItemsService, *_shopModel);
  const int projected =
      _levelStrategy->GetLevel(_ptdProfileModel->GetPlayerLevelSegment(), *_ptdProfileModel->Experience() + pending);
  std::optional<std::int64_t> lowest;
  for (const auto& collection : _catalogServiceModel->AllBuyableCatalogEntities()) {
    if (*collection->IsUnlocked()) continue;
    const std::int64_t level = collection->CollectionCollectionData.UnlockLevel;
    if (!lowest || level < *lowest) lowest = level;
  }
  if (!lowest) return ResultsCatalogEmptyReason::CompletedCatalog;
  return projected < *lowest ? ResultsCatalogEmptyReason::NeedToLevelUp : ResultsCatalogEmptyReason::NeedToUnpack;
}

void ResultsCatalogOverviewPresenter::OnApplyView(ResultsCatalogOverviewView& view) {
  view.SetTopBarPresenter(_topBarPresenter);
  view.CardBuyClicked.Subscribe(_buying, [this](IResultBuyableCard* card) { ViewOnCardBuyClicked(card); });
}

void ResultsCatalogOverviewPresenter::ViewOnCardBuyClicked(IResultBuyableCard* card) {
  if (auto* item = dynamic_cast<ResultsCatalogCard*>(card)) {
    // The raw pointer can't tell whether the card still exists when the dialog or the purchase
    // answers; the Ref can be tested then.
    const Ref<ResultsCatalogCard> itemCard = item;
    const int sectionType = item->SectionType();
    const auto location = _catalogProxy->GetConfigForLocation(sectionType);
    const auto section = _clubHouseService->Model().FindSection(sectionType);
    // The question is asked just when the item's room is known and still locked. If the location
    // or the section can't be found, the purchase goes ahead without it.
    if (!location || !section || *section->IsUnlocked()) return BuyItem(itemCard);

    _windowManager->Open<DialogController>(Generic::Catalog::RoomNotBuiltQuestion(*location))
        ->WithResultCallback({_buying, [this, itemCard](DialogButton answer) {
                                if (!itemCard) return;
                                if (answer == DialogButton::First) return BuyItem(itemCard);
                                // Declining must undo both the highlight with its currencies in
                                // the bar and the card's wait for an answer.
                                View->UnSelectCard();
                                itemCard->OnBuyCallback(false);
                              }});
  } else if (auto* sectionCard = dynamic_cast<ResultsSectionCard*>(card)) {
    const Ref<ResultsSectionCard> built = sectionCard;
    _clubHouseService->BuildSection(*Model->SectionEntity->Data(),
                                    {_buying, [this, built](bool success) {
                                       if (!built) return;
                                       built->OnBuyCallback(success);
                                       if (success) return OnBuySuccessful(*built);
                                       _toastManager->OpenToast(ErrorToastData("error_section_building_toast", true));
                                     }});
  } else {
    // A null card ends up here too, because dynamic_cast turns it into null in both branches.
    throw std::out_of_range("card");
  }
}

void ResultsCatalogOverviewPresenter::BuyItem(Ref<ResultsCatalogCard> card) {
  const auto& data = card->Data()->CatalogItemData;
  _catalogService->BuyItem(data.BundleId, data.PriceId,
                           {_buying, [this, card](const CV::Framework::Shop::BuyCompleteSignal& answer) {
                              if (!card) return;
                              card->OnBuyCallback(answer.Success);
                              if (!answer.Success) {
                                const std::string reason = answer.ErrorInfo ? answer.ErrorInfo->ErrorMessage : "";
                                _toastManager->OpenToast(ErrorToastData("Buying error: " + reason));
                                return;
                              }
                              // SetBought runs after OnBuyCallback has refreshed the buttons, so
                              // the bought state has the last word on the card.
                              OnBuySuccessful(*card);
                              const auto bundle = _shopModel->TryGetEntity<CV::Framework::Shop::Data::Entities::Bundle>(
                                  card->Data()->CatalogItemData.BundleId);
                              if (!bundle || !View) return;
                              for (const auto& item : bundle->Items()) {
                                if (item->Type != MerchandiseType::Experience) continue;
                                if (item->Amount > 0) {
                                  auto& bar = View->LevelSliderComponent();
                                  // Adds to the bar's target and not to what it shows at the
                                  // moment, so purchases in quick succession add up: from a target
                                  // of 500, gains of 20 and 30 lead to 520 and then 550.
                                  bar.AnimateToExperience(bar.TargetExperience() + item->Amount);
                                }
                                break;
                              }
                            }});
}

void ResultsCatalogOverviewPresenter::OnBuySuccessful(IResultBuyableCard& card) {
  if (View) View->RefreshDefaultCurrencies();
  card.SetBought();
}

// The view.

void ResultsCatalogOverviewView::OnModelApplied(const std::shared_ptr<ResultsCatalogOverviewModel>& model) {
  // Exactly one of the four nodes below is active, as each stands for one value of EmptyReason.
  CreateContent();
  using enum ResultsCatalogEmptyReason;
  _hasItemsContainer->SetActive(model->EmptyReason == None);
  _needToLevelUpText->SetActive(model->EmptyReason == NeedToLevelUp);
  _needToUnpackText->SetActive(model->EmptyReason == NeedToUnpack);
  _catalogCompletedText->SetActive(model->EmptyReason == CompletedCatalog);
  RefreshDefaultCurrencies();
}

// Collects the currencies of the shown items that the player can afford, each at most once. It
// changes the list and not the bar, which takes the new list at the next ShowCurrencies.
void ResultsCatalogOverviewView::RefreshDefaultCurrencies() {
  _defaultCurrencies.clear();
  if (!Model) return;
  bool craftable = false;
  bool other = false;
  for (const auto& item : Model->DisplayedItems) {
    if (!*item->CanAfford()) continue;
    (item->IsCraftable() ? craftable : other) = true;
  }
  if (craftable) _defaultCurrencies.push_back(CurrencyType::Supplies);
  if (other) _defaultCurrencies.push_back(CurrencyType::Coins);
}

template <class TCard>
void ResultsCatalogOverviewView::Follow(TCard& card) {
  card.BuyClicked.Subscribe(_cardSubscriptions, [this](IResultBuyableCard* c) { CardViewOnBuyClicked(c); });
  card.BuyConfirmClicked.Subscribe(_cardSubscriptions,
                                   [this](IResultBuyableCard* c) { CardViewOnBuyConfirmClicked(c); });
  card.BuyCancelClicked.Subscribe(_cardSubscriptions, [this](IResultBuyableCard* c) { CardViewOnBuyCancelClicked(c); });
}

Task<> ResultsCatalogOverviewView::CreateContent() {
  // The local copy keeps the model alive while the coroutine waits for cards, so the item
  // references and the indices shared with _cards stay valid.
  const auto model = Model;
  _cards.assign(model->DisplayedItems.size(), nullptr);
  if (model->SectionEntity) {
    _sectionCard = co_await _resultsUIFactory->CreateResultsSectionCard(model->SectionEntity, _catalogCardsParent);
    if (_sectionCard) {
      Follow(*_sectionCard);
      _sectionCard->ApplyModel(model->SectionEntity);
    }
  }
  for (std::size_t i = 0; i < model->DisplayedItems.size(); ++i) {
    const auto& item = model->DisplayedItems[i];
    const Ref<ResultsCatalogCard> card =
        co_await _resultsUIFactory->CreateResultsCatalogCard(item->CatalogItemData.ClubItemData, _catalogCardsParent);
    // A card that could not be made leaves its entry null, so readers of _cards must test each
    // one.
    if (!card) continue;
    card->ApplyModel(item);
    Follow(*card);
    _cards[i] = card;
  }
  if (_sectionCard) _sectionCard->GetNode().SetAsFirstSibling();
  // The section card takes the first place, so item 0 goes to index 1; without a section card it
  // goes to index 0.
  const int offset = _sectionCard ? 1 : 0;
  for (int i = 0; i < std::ssize(_cards); ++i) {
    if (_cards[i]) _cards[i]->GetNode().SetSiblingIndex(i + offset);
  }
}

void ResultsCatalogOverviewView::ShowCurrencies(std::vector<CurrencyType> extra) {
  if (!_topBarComponentPresenter) return;
  _showsCurrencies = true;
  // Kept as given, before duplicates are dropped, so that ShowCurrenciesAgain can merge it with
  // defaults that may have changed since. With defaults of Coins and extras of Coins and Supplies,
  // the bar gets Coins, then Supplies.
  _extraCurrencies = extra;
  std::vector<CurrencyType> shown = _defaultCurrencies;
  for (const CurrencyType currency : extra) {
    if (std::ranges::find(shown, currency) == shown.end()) shown.push_back(currency);
  }
  _topBarComponentPresenter->SetDisplayedCurrencies(shown, true);
}

void ResultsCatalogOverviewView::ShowCurrenciesAgain() {
  // Until the section has shown its currencies once, the bar is left alone.
  if (_showsCurrencies) ShowCurrencies(_extraCurrencies);
}

// Waits for nothing, so the routine ends without holding up its caller. The bar's currencies are
// set before it is made visible.
Routine ResultsCatalogOverviewView::Show() {
  GetNode().SetActive(true);
  _animator->SetBool("isVisible", true);
  _progressBarAnimator->GetNode().SetActive(true);
  _progressBarAnimator->SetBool("isVisible", true);
  if (_topBarComponentPresenter) {
    _topBarComponentPresenter->SetDisplayedCurrencies({}, true);
    ShowCurrencies();
    _topBarComponentPresenter->OverrideSetTopBarVisible(true);
  }
  co_return;
}

void ResultsCatalogOverviewView::CardViewOnBuyClicked(IResultBuyableCard* card) {
  // At most one card is highlighted through here. Pressing the same card again skips the
  // switch-off.
  if (_previousHighlightedCard != nullptr && _previousHighlightedCard != card) {
    _previousHighlightedCard->SetHighlighted(false);
  }
  card->SetHighlighted(true);
  _previousHighlightedCard = card;
  std::vector<CurrencyType> costs;
  for (const auto& cost : card->Costs()) costs.push_back(cost->CurrencyType);
  ShowCurrencies(costs);
}

void ResultsCatalogOverviewView::CardViewOnBuyCancelClicked(IResultBuyableCard* card) {
  card->SetHighlighted(false);
  // A cancel from another card must not make the view forget the one that is still highlighted.
  if (_previousHighlightedCard == card) _previousHighlightedCard = nullptr;
  ShowCurrencies();
}

void ResultsCatalogOverviewView::UnSelectCard() {
  if (_previousHighlightedCard != nullptr) _previousHighlightedCard->SetHighlighted(false);
  _previousHighlightedCard = nullptr;
  ShowCurrencies();
}

bool ResultsCatalogOverviewView::CancelShownChoice() {
  std::vector<Button*> cancels;
  if (_sectionCard) cancels.push_back(&_sectionCard->BuyCancelButton());
  for (const Ref<ResultsCatalogCard>& card : _cards) {
    if (card) cancels.push_back(&card->BuyCancelButton());
  }
  for (Button* cancel : cancels) {
    if (!cancel->GetNode().IsActiveInHierarchy() || !cancel->IsInteractable()) continue;
    // Raising the button's own event takes the same path as a tap. Only the first active and
    // interactable cancel is used, with the section card's tried before the items'.
    cancel->Clicked.Raise();
    return true;
  }
  return false;
}

void ResultsCatalogOverviewView::OnDestroy() {
  // Ends the subscriptions before the section card's model is removed, so that nothing the card
  // raises meanwhile reaches this view.
  _cardSubscriptions.End();
  _previousHighlightedCard = nullptr;
  if (_sectionCard) _sectionCard->ApplyModel(nullptr);
}

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview
