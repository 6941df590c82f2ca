#pragma once

// A catalog collection as a book: its cover, title and progress, and its pages two at a time, turned by the buttons
// or by a drag of the page. The page-curl component only ever holds six pages, the spreads before, at and after the
// current one, and is set back to the middle one after each turn.

#include <array>
#include <set>

#include "clubhouse/catalog/ui/CatalogCarouselItem.h"
#include "clubhouse/catalog/ui/CatalogPagePool.h"
#include "engine/views/PanelPresenter.h"
#include "framework/config/localization/LocalizedText.h"
#include "platform/widgets/PageCurl.h"

namespace Plumtide::Scenes::Clubhouse {

using CatalogPageWindow = std::array<std::shared_ptr<Services::Clubhouse::Catalog::Proxy::CatalogPageData>, 6>;

class CatalogBookModel final : public Engine::Core::PanelModel {
 public:
  explicit CatalogBookModel(const ReactiveProperty<int>& unclaimedItemCount);

  /// With `reset`, the book opens at its first spread.
  void SetItems(CatalogCollectionPtr collection, bool reset);

  ReactiveProperty<CatalogCollectionPtr> PageCollection;
  /// The spread: pages 2·PageIndex and 2·PageIndex + 1.
  ReactiveProperty<int> PageIndex{0};
  const ReactiveProperty<int>& UnclaimedItemCount;
  ReactiveProperty<bool> CanTurnPageLeft{false};
  ReactiveProperty<bool> CanTurnPageRight{false};
  /// The spreads before, at and after the present one; a new array at each change.
  ReactiveProperty<CatalogPageWindow> CurrentPageData;

  /// The pages of spread p − 1, p and p + 1.
  static CatalogPageWindow WindowFor(const Services::Clubhouse::Catalog::Proxy::CatalogPageCollection& collection,
                                     int spread);

 private:
  void OnPageIndexChanged(int pageIndex);

  Scope _subscriptions;
};

class CatalogBookView final : public Engine::Core::PanelView<CatalogBookModel> {
 public:
  void SetActive(bool active);
  void SetPagePool(Ref<CatalogPagePool> pool) { _pagePool = std::move(pool); }
  /// For the tutorials: no dragging, and no turn or background buttons.
  void SetBookNotInteractable();
  void TurnPageRight();
  void TurnPageLeft();
  void FlipStartingPages();

  Ref<Button> BackgroundButton() const { return _backgroundButton; }
  Ref<Button> PageTurnLeftButton() const { return _pageTurnLeftButton; }
  Ref<Button> PageTurnRightButton() const { return _pageTurnRightButton; }
  const std::vector<int>& CatalogTypes() const { return *_catalogTypes; }
  const std::array<Ref<CatalogPageComponent>, 6>& PageComponents() const { return _pageComponents; }
  /// Whether the book is open, or opening, rather than closing or hidden.
  bool IsShown() const { return GetNode().IsActiveSelf() && !_bookCloseTween.IsActive(); }

  Event<Ref<CatalogItemComponent>, CatalogItemComponent::BoughtCallback> BuyItemClicked;
  Event<Ref<CatalogItemComponent>> ItemClicked;
  /// After a turn, by how many papers.
  Event<int> PageFlipped;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnModelApplied(const std::shared_ptr<CatalogBookModel>& model) override;
  void OnCollectionChanged(const CatalogCollectionPtr& collection);
  void OnPageDataChanged(const CatalogPageWindow& window);
  void OnPageIndexChanged(int pageIndex);
  void OnBookPageFlipped();
  void ReturnPages();
  void ReturnPage(const Ref<CatalogPageComponent>& page);
  void PutInto(const Ref<CatalogPageComponent>& page, int slot);
  void SwapSlots(int a, int b);

  Wired<std::vector<int>> _catalogTypes{this, "catalogTypes", std::vector<int>{}};
  Wired<Seconds> _closeTweenTime{this, "closeTweenTime", 500ms};
  Wired<Button> _backgroundButton{this, "backgroundButton"};
  Wired<Node> _bookScaleTransform{this, "bookScaleTransform"};
  Wired<Node> _canvasGroup{this, "canvasGroup"};
  Wired<CatalogCollectionCover> _catalogCover{this, "catalogCover"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _collectionTitle{this, "collectionTitle"};
  Wired<Label> _collectionProgressText{this, "collectionProgressText"};
  Wired<Image> _collectionProgressFill{this, "collectionProgressFill"};
  WiredList<Node> _collectibleIndicators{this, "collectibleIndicators"};
  WiredList<Node> _shopIndicators{this, "shopIndicators"};
  Wired<Button> _pageTurnLeftButton{this, "pageTurnLeftButton"};
  Wired<Button> _pageTurnRightButton{this, "pageTurnRightButton"};
  Wired<Button> _deliveryButton{this, "deliveryButton"};
  Wired<Label> _deliveryAmountText{this, "deliveryAmountText"};
  Wired<PageCurl> _bookPro{this, "bookPro"};
  Wired<PageFlipper> _autoFlip{this, "autoFlip"};
  WiredList<Node> _pageContainers{this, "pageContainers"};

  Inject<ISignalSender> _signalSender;
  Scope _modelSubscriptions{this};
  Scope _collectionSubscriptions{this};
  std::array<Ref<CatalogPageComponent>, 6> _pageComponents;
  std::set<const CatalogPageComponent*> _hookedPages;
  Tween _bookCloseTween;
  bool _isOpening = false;
  Ref<CatalogPagePool> _pagePool;
  int _previousPaperIndex = 2;
};

class CatalogBookPresenter final : public Engine::Core::PanelPresenter<CatalogBookView, CatalogBookModel> {
 public:
  using PanelPresenter::PanelPresenter;

  void SetData(CatalogCollectionPtr collection) { Model->SetItems(std::move(collection), true); }
  void SetActive(bool active) { View->SetActive(active); }
  void SelectFirstItemOfInterest();
  void SelectItem(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& item);
  void SetCurrentPage(int page) { Model->PageIndex.SetAndForceNotify(page / 2); }
  const std::vector<int>& CatalogTypes() const { return View->CatalogTypes(); }
  Ref<CatalogBookView> BookView() const { return View; }
  /// Lets go of the book view, which the next opening's presenter takes over; the view itself stays.
  void Unhook() { _viewSubscriptions.Renew(); }

  Event<Ref<CatalogItemComponent>, CatalogItemComponent::BoughtCallback> BuyItemClicked;
  Event<Ref<CatalogItemComponent>> ItemClicked;
  Event<> CloseClicked;

 private:
  void OnApplyView(CatalogBookView& view) override;

  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
