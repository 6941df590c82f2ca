#pragma once

// The catalog pop-up's view: the carousel of collections, its quick selector, placeholders to fill it, the title of
// the selected collection, and the books. One view serves every opening in a clubhouse scene.

#include "clubhouse/catalog/ui/CatalogBook.h"
#include "clubhouse/catalog/ui/CatalogFilter.h"
#include "framework/core/windows/WindowModel.h"
#include "framework/core/windows/WindowView.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/widgets/Pager.h"

namespace Plumtide::Services::Clubhouse::Catalog {
struct CatalogClientConfig;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}

namespace Plumtide::Scenes::Clubhouse {

class CatalogBookPresenter;

class CatalogPopUpModel final : public WindowSystem::Windows::WindowModel {
 public:
  ReactiveProperty<CatalogCollectionPtr> SelectedCatalog;
  ReactiveProperty<std::shared_ptr<CatalogBookPresenter>> ActiveBook;
  ReactiveProperty<Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr> ForceOpenTarget;
  /// False while a purchase waits for its answer.
  ReactiveProperty<bool> CanClose{true};
};

/// The name of the place in the clubhouse that the selected collection furnishes, or of the bingo prizes.
class CatalogTitleIndicator final : public Engine::Components::UI::ComponentView<CatalogCollectionPtr> {
 public:
  void SetVisible(bool visible);

 private:
  void Awake() override;
  void OnModelApplied(const CatalogCollectionPtr& collection) override;
  void OnNullModel() override { Want({}); }
  void Want(std::string key);
  void ApplyTargetModel();

  Wired<CV::Framework::Localization::Core::LocalizedText> _locationName{this, "locationName"};
  Wired<Node> _titleText{this, "titleText"};
  Inject<Services::Clubhouse::Catalog::CatalogClientConfig> _catalogClientConfig;
  std::string _indicatorText;
  Tween _appearTween;
  bool _isVisible = true;
  float _shownAlpha = 1;
};

class CatalogPopUpView final : public WindowSystem::Windows::WindowView<CatalogPopUpModel> {
 public:
  static constexpr int MinimumCarouselItems = 6;

  bool Initialized() const { return _initialized; }
  /// Whether the carousel holds the catalog's collections: from some frames after sign-in on.
  bool CarouselBuilt() const { return _carouselBuilt; }
  const std::vector<Ref<CatalogBookView>>& BookComponents() const { return *_bookComponents; }
  const std::vector<Ref<CatalogCarouselItem>>& FilteredCatalogCarouselItems() const { return _filtered; }
  Ref<Pager> CarouselScroller() const { return _carouselScroller; }
  Ref<CatalogFilter> Filter() const { return _filter; }
  Ref<Button> OpenCatalogButton() const { return _openCatalogButton; }
  Ref<Button> LeftArrowButton() const { return _leftArrowButton; }
  Ref<Button> RightArrowButton() const { return _rightArrowButton; }
  const Event<>& OpenCatalogButtonClicked() const { return _openCatalogButton->Clicked; }

  Task<> ApplyFilters();
  /// Brings the collection that holds the item back into the carousel when a filter that the player switched off
  /// keeps it out. Whether the carousel shows it now.
  bool RevealCollectionOf(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& item);
  /// Closes the open book, then the window.
  Task<> CloseCatalog();
  /// For the tutorials: neither the close button nor a tap outside closes it.
  void SetNotClosable();
  void JumpToPage(int index) { _carouselScroller->JumpToPage(index); }

  Event<Ref<CatalogCarouselItem>> ItemSelectedChanged;

 private:
  void Awake() override;
  void OnStartEvent() override;
  void OnEnable() override;
  void OnDestroyEvent() override;
  void OnApplyModel(CatalogPopUpModel& model) override;
  void OnShowBeginEvent() override;
  void CloseButtonClickHandler() override;
  void OutsideAreaClickHandler() override;
  void Close() override;
  bool OnBackPressed() override;
  /// The cancel of the item chosen in the open book, while it shows.
  Ref<Button> ShownBuyCancelButton() const;

  Task<> Reset();
  Task<> FollowModel(std::shared_ptr<CatalogPopUpModel> model);
  Task<> StartInBookState();
  void OnScrollSelectedItemChanged(int index);
  void OnCarouselItemClicked(const Ref<CatalogCarouselItem>& entry);
  void OnActiveBookChanged(const std::shared_ptr<CatalogBookPresenter>& book);
  void OnCanCloseChanged(bool canClose);
  void Step(int by);
  /// An arrow is grey where the carousel can go no further that way, as the book's arrows are.
  void RefreshArrows(int page);
  bool IsShown(const CatalogCarouselItem& entry) const;

  Wired<Pager> _carouselScroller{this, "carouselScroller"};
  Wired<Node> _catalogItemParent{this, "catalogItemParent"};
  Wired<Node> _unusedItemHolder{this, "unusedItemHolder"};
  Wired<Button> _openCatalogButton{this, "openCatalogButton"};
  Wired<Button> _leftArrowButton{this, "leftArrowButton"};
  Wired<Button> _rightArrowButton{this, "rightArrowButton"};
  Wired<CatalogTitleIndicator> _catalogTitleIndicator{this, "catalogTitleIndicator"};
  Wired<CatalogFilter> _filter{this, "filter"};
  Wired<CatalogPagePool> _catalogPagePool{this, "catalogPagePool"};
  WiredList<CatalogBookView> _bookComponents{this, "bookComponents"};
  WiredList<CatalogCarouselItem> _placeholderCarouselItems{this, "placeholderCarouselItems"};
  WiredList<TweenAnimation> _bookOpenTweens{this, "bookOpenTweens"};

  Inject<Factory::Catalog::ICatalogFactory> _catalogFactory;
  Inject<Services::Clubhouse::Catalog::Proxy::ICatalogProxy> _catalogProxy;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;

  std::vector<Ref<CatalogCarouselItem>> _all;
  std::vector<Ref<CatalogCarouselItem>> _filtered;
  int _previousSelectedItemIndex = -1;
  bool _overrideClosable = false;
  bool _initialized = false;
  bool _carouselBuilt = false;
  Scope _modelSubscriptions{this};
  Scope _entrySubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
