#pragma once

// The last section: a few items of the catalog, chosen by what the round has changed, and the next section of the
// clubhouse that can be built; both can be bought right here. It stays on screen once the others have played.

#include <set>

#include "game/results/ui/CatalogCards.h"
#include "game/results/ui/ResultSections.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "ui/topbar/LevelVisualizerComponent.h"

namespace CV::Framework::Shop {
class IShopModel;
}
namespace CV::Framework::Profile {
class ILevelStrategy;
}
namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Clubhouse::Catalog {
class ICatalogService;
class ICatalogServiceModel;
}  // namespace Plumtide::Services::Clubhouse::Catalog
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Services::ItemProgress {
class IItemProgressProxy;
}
namespace Plumtide::Profile {
class IPTDProfileModel;
}
namespace Plumtide::Game::Results {
class IResultService;
}
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}

namespace Plumtide::Scenes::Results::Factory {
class IResultsUIFactory;
}

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Domain {

enum class CatalogItemProgressState { None = 0, Progressed = 1, AlreadyBuyable = 2, NewBuyable = 3 };
enum class ResultsCatalogEmptyReason { None = 0, NeedToLevelUp = 1, NeedToUnpack = 2, CompletedCatalog = 3 };

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview::Domain

namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview {

using Components::CostList;
using Components::IResultBuyableCard;
using Components::ResultsCatalogCard;
using Components::ResultsSectionCard;
using Domain::CatalogItemProgressState;
using Domain::ResultsCatalogEmptyReason;
using Services::Clubhouse::Catalog::Domain::CurrencyType;
using Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;

/// The experience in the bundles of the deliveries that wait to be unpacked, but for that of `exceptProductId`.
std::int64_t UnclaimedExperience(const Services::Clubhouse::Delivery::IDeliveryItemsService& deliveries,
                                 const CV::Framework::Shop::IShopModel& shop, std::int64_t exceptProductId = 0);

using ItemsByProgress = OrderedMap<CatalogItemProgressState, std::vector<CatalogItemPtr>>;

/// At most `most` items: those that the round made affordable, then some that were affordable already, taking turns
/// across screens by `viewed`, then those that the round brought closer, which keep up to `desiredProgress` places.
std::vector<CatalogItemPtr> SelectDisplayedItems(const ItemsByProgress& items, int most, int desiredProgress,
                                                 std::set<std::int64_t>& viewed);

struct ResultsCatalogOverviewModel final : Engine::Core::PanelModel {
  std::shared_ptr<Services::Clubhouse::PtdSectionEntity> SectionEntity;
  std::vector<CatalogItemPtr> DisplayedItems;
  ResultsCatalogEmptyReason EmptyReason = ResultsCatalogEmptyReason::None;
};

class ResultsCatalogOverviewView final : public ResultView<ResultsCatalogOverviewModel> {
 public:
  Routine Show() override;
  Routine Hide() override { co_return; }
  /// It stays.
  void OnHidden() override {}

  void SetTopBarPresenter(Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarPresenter) {
    _topBarComponentPresenter = topBarPresenter;
  }
  void UpdateDisplayedCurrencies() { RefreshDefaultCurrencies(); }
  void RefreshDefaultCurrencies();
  void UnSelectCard();
  /// Answers the back key while a card's cancel shows: taps it, as the player would. Whether it took the key.
  bool CancelShownChoice();
  /// The bar shows nothing once another window has had it: what the section showed comes back.
  void ShowCurrenciesAgain();

  Ref<ResultsSectionCard> SectionCard() const { return _sectionCard; }
  /// An entry is empty until its card has come.
  const std::vector<Ref<ResultsCatalogCard>>& Cards() const { return _cards; }
  Generic::UI::TopBar::LevelVisualizer::LevelSliderComponent& LevelSliderComponent() const {
    return *_levelSliderComponent;
  }
  int MaxDisplayedCards() const { return *_maxDisplayedCards; }
  int DesiredProgressCards() const { return *_desiredProgressCards; }

  /// A purchase has been confirmed.
  Event<IResultBuyableCard*> CardBuyClicked;

 private:
  void OnModelApplied(const std::shared_ptr<ResultsCatalogOverviewModel>& model) override;
  void OnDestroy() override;
  Task<> CreateContent();
  template <class TCard>
  void Follow(TCard& card);
  void CardViewOnBuyClicked(IResultBuyableCard* card);
  void CardViewOnBuyConfirmClicked(IResultBuyableCard* card) { CardBuyClicked.Raise(card); }
  void CardViewOnBuyCancelClicked(IResultBuyableCard* card);
  void ShowCurrencies(std::vector<CurrencyType> extra = {});
  /// What the section last put in the bar beside its own, and whether it has put anything there yet.
  std::vector<CurrencyType> _extraCurrencies;
  bool _showsCurrencies = false;

  Wired<int> _maxDisplayedCards{this, "maxDisplayedCards", 10};
  Wired<int> _desiredProgressCards{this, "desiredProgressCards", 5};
  Wired<Node> _catalogCardsParent{this, "catalogCardsParent"};
  WiredAnimator _animator{this, "animator", {.Parameters = {"isVisible"}}};
  WiredAnimator _progressBarAnimator{this, "progressBarAnimator", {.Parameters = {"isVisible"}}};
  Wired<Generic::UI::TopBar::LevelVisualizer::LevelSliderComponent> _levelSliderComponent{this, "levelSliderComponent"};
  Wired<Node> _hasItemsContainer{this, "hasItemsContainer"};
  Wired<Node> _needToLevelUpText{this, "needToLevelUpText"};
  Wired<Node> _needToUnpackText{this, "needToUnpackText"};
  Wired<Node> _catalogCompletedText{this, "catalogCompletedText"};
  Inject<Factory::IResultsUIFactory> _resultsUIFactory;

  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarComponentPresenter;
  IResultBuyableCard* _previousHighlightedCard = nullptr;
  std::vector<CurrencyType> _defaultCurrencies;
  Ref<ResultsSectionCard> _sectionCard;
  std::vector<Ref<ResultsCatalogCard>> _cards;
  Scope _cardSubscriptions{this};
};

class ResultsCatalogOverviewPresenter final
    : public ResultPresenter<ResultsCatalogOverviewView, ResultsCatalogOverviewModel> {
 public:
  ResultsCatalogOverviewPresenter(Ref<ResultsCatalogOverviewView> view,
                                  std::shared_ptr<ResultsCatalogOverviewModel> model,
                                  Ref<Generic::UI::TopBar::TopBarComponentPresenter> topBarPresenter)
      : ResultPresenter(std::move(view), std::move(model)), _topBarPresenter(std::move(topBarPresenter)) {}

  bool ShouldShow() const override { return true; }
  void ShowCurrenciesAgain() {
    if (View) View->ShowCurrenciesAgain();
  }
  CatalogItemProgressState GetEntityProgressState(
      const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity& item) const;
  float GetSubtractedProgress(const CostList& costs) const;

  /// The items that the catalog sections have shown, across results screens, while the game runs.
  static std::set<std::int64_t>& ViewedBundleIds();

 private:
  void OnApplyInputData() override;
  void OnApplyView(ResultsCatalogOverviewView& view) override;
  void OnDispose() override { _buying.End(); }
  void AddProgressEligibleEntities(ItemsByProgress& states) const;
  ResultsCatalogEmptyReason FindEmptyReason() const;
  void ViewOnCardBuyClicked(IResultBuyableCard* card);
  void BuyItem(Ref<ResultsCatalogCard> card);
  void OnBuySuccessful(IResultBuyableCard& card);

  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Services::Clubhouse::Catalog::ICatalogService> _catalogService;
  Inject<Services::Clubhouse::Catalog::ICatalogServiceModel> _catalogServiceModel;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<Services::ItemProgress::IItemProgressProxy> _itemProgressProxy;
  Inject<CV::Framework::Profile::ILevelStrategy> _levelStrategy;
  Inject<Plumtide::Profile::IPTDProfileModel> _ptdProfileModel;
  Inject<Plumtide::Game::Results::IResultService> _resultService;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<IWindowManager> _windowManager;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarPresenter;
  Scope _buying{this};
};

}  // namespace Plumtide::Scenes::Results::UI::ResultsScreen::ResultSections::CatalogOverview
