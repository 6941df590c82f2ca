/*
 * Shows a collection as a book by moving a window of six pages over it. A turn ends in the curl's
 * Flipped event, which the view passes to the presenter as a number of papers, and the presenter
 * moves the model's PageIndex by it. The model then works out the new window, the view rearranges
 * its page components to match, and the curl goes back to its resting paper. Components come from
 * a pool and return to it when they leave the window or the book is hidden.
 */
#include "clubhouse/catalog/ui/CatalogBook.h"

#include <algorithm>
#include <list>

#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/animation/Tweens.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Proxy::CatalogPageCollection;
using Services::Clubhouse::Catalog::Proxy::CatalogPageData;

// With the curl here, paper 1 can turn back and paper 2 can turn on, within the limits that the
// model's CanTurn properties set.
constexpr int RestingPaper = 2;
constexpr float ClosedScale = 0.8f;

// The model.

CatalogBookModel::CatalogBookModel(const ReactiveProperty<int>& unclaimedItemCount)
    : UnclaimedItemCount(unclaimedItemCount) {
  // Before any view: the window is ready when the view hears of the new spread.
  PageIndex.Changed().Subscribe(_subscriptions, [this](int pageIndex) { OnPageIndexChanged(pageIndex); });
}

void CatalogBookModel::SetItems(CatalogCollectionPtr collection, bool reset) {
  // Must come before the index, whose handler reads the collection. The index is notified by force
  // because it may be 0 already, and the new collection still needs its window.
  PageCollection = std::move(collection);
  if (reset) PageIndex.SetAndForceNotify(0);
}

void CatalogBookModel::OnPageIndexChanged(int pageIndex) {
  // A copy of the pointer, so the collection stays alive while the listeners below run.
  const CatalogCollectionPtr collection = *PageCollection;
  if (!collection) return;
  const auto pages = static_cast<int>(collection->Pages.size());
  CanTurnPageLeft = pageIndex > 0;
  // The next spread starts at page 2 * pageIndex + 2, which must exist. With 5 pages, spread 1 can
  // turn on because 4 < 5; with 4 pages it cannot.
  CanTurnPageRight = pages > 0 && (2 * pageIndex) + 2 < pages;
  // Forced, because a reopened book may get the same six pages after the view has given its
  // components back.
  CurrentPageData.SetAndForceNotify(WindowFor(*collection, pageIndex));
}

CatalogPageWindow CatalogBookModel::WindowFor(const CatalogPageCollection& collection, int spread) {
  CatalogPageWindow window;
  // Spread 3 starts at page 4, so the slots hold pages 4 to 9, with the current pages 6 and 7 in
  // slots 2 and 3. Spread 0 starts at -2, which leaves slots 0 and 1 null. A negative spread gets
  // the same window as spread 0.
  const int first = (2 * std::max(spread, 0)) - 2;
  for (int slot = 0; slot < 6; ++slot) {
    const int page = first + slot;
    if (page >= 0 && page < static_cast<int>(collection.Pages.size())) window[slot] = collection.Pages[page];
  }
  return window;
}

// The view.

void CatalogBookView::Awake() {
  _pageTurnLeftButton->Clicked.Subscribe(this, [this] { TurnPageLeft(); });
  _pageTurnRightButton->Clicked.Subscribe(this, [this] { TurnPageRight(); });
  _deliveryButton->Clicked.Subscribe(
      this, [this] { _signalSender->SendEmpty<Services::Clubhouse::Catalog::CatalogDeliveryButtonClicked>(); });
  _bookPro->Flipped.Subscribe(this, [this] { OnBookPageFlipped(); });
}

void CatalogBookView::OnDestroy() {
  _modelSubscriptions.End();
  _collectionSubscriptions.End();
  _bookCloseTween.Kill();
}

void CatalogBookView::OnModelApplied(const std::shared_ptr<CatalogBookModel>& model) {
  // Comes before the null check, so that a null model also ends the subscriptions to the previous
  // one.
  _modelSubscriptions.Renew();
  if (!model) return;
  model->PageCollection.Subscribe(_modelSubscriptions,
                                  [this](const auto& collection) { OnCollectionChanged(collection); });
  model->PageIndex.Subscribe(_modelSubscriptions, [this](int index) { OnPageIndexChanged(index); });
  model->CurrentPageData.Subscribe(_modelSubscriptions, [this](const auto& window) { OnPageDataChanged(window); });
  // The curl's limit and the button change together here and below, so a drag stops at the same
  // ends of the book as the buttons do.
  model->CanTurnPageLeft.Subscribe(_modelSubscriptions, [this](bool can) {
    _bookPro->SetFirstFlippablePaper(can ? 1 : 2);
    _pageTurnLeftButton->SetInteractable(can);
  });
  model->CanTurnPageRight.Subscribe(_modelSubscriptions, [this](bool can) {
    _bookPro->SetLastFlippablePaper(can ? 2 : 1);
    _pageTurnRightButton->SetInteractable(can);
  });
  model->UnclaimedItemCount.Subscribe(_modelSubscriptions, [this](int count) {
    _deliveryAmountText->SetText(std::to_string(count));
    _deliveryButton->GetNode().SetActive(count > 0);
  });
}

void CatalogBookView::OnCollectionChanged(const CatalogCollectionPtr& collection) {
  if (!collection) return;
  // Ends the previous collection's progress subscription, which would otherwise go on writing to
  // the same labels.
  _collectionSubscriptions.Renew();
  _catalogCover->ApplyModel(collection);
  const auto& entity = *collection->CatalogCollectionEntity;
  _collectionTitle->UpdateValue(entity.CollectionCollectionData.NameKey);
  entity.CompletedAmount().Subscribe(
      _collectionSubscriptions, [this, total = entity.CollectionCollectionData.CatalogItemCount()](int amount) {
        _collectionProgressText->SetText(fmt::format("{}/{}", amount, total));
        _collectionProgressFill->SetFillAmount(total > 0 ? static_cast<float>(amount) / static_cast<float>(total)
                                                         : 0.f);
      });
  ShowPriceIndicators(entity, *_collectibleIndicators, *_shopIndicators);
}

// Pages that stay in the window only change their slot; the others go back, and the new ones come from the pool.
void CatalogBookView::OnPageDataChanged(const CatalogPageWindow& window) {
  // Going from spread 1 to 2, the window moves from pages 0–5 to 2–7: the components in slots 2 to
  // 5 move to slots 0 to 3, those of pages 0 and 1 go back, and slots 4 and 5 are missing.
  std::list<Ref<CatalogPageComponent>> candidates;
  for (const auto& page : _pageComponents) {
    if (page) candidates.push_back(page);
  }
  std::array<Ref<CatalogPageComponent>, 6> slots;
  std::vector<int> missing;
  for (int slot = 0; slot < 6; ++slot) {
    const auto found = std::ranges::find_if(candidates, [&](const auto& page) { return page->Data() == window[slot]; });
    if (found == candidates.end()) {
      missing.push_back(slot);
      continue;
    }
    slots[slot] = *found;
    // Taken off the list so that one component cannot fill two slots, as could happen when several
    // slots are null and compare equal.
    candidates.erase(found);
  }
  // Given back before the pool is asked for the missing pages.
  for (const auto& page : candidates) ReturnPage(page);
  _pageComponents = slots;

  // The last page in the window stands in for empty slots, but only to ask the pool for a
  // component; the component's model is still the slot's own null. In a book of 5 pages at spread
  // 2, slots 3 to 5 are empty and page 4 is the filler.
  std::shared_ptr<CatalogPageData> filler;
  for (int slot = 5; slot >= 0 && !filler; --slot) filler = window[slot];
  for (int slot = 0; slot < 6; ++slot) {
    if (_pageComponents[slot]) PutInto(_pageComponents[slot], slot);
  }
  for (const int slot : missing) {
    const auto& page = window[slot] ? window[slot] : filler;
    if (!page || !_pagePool) continue;
    const Ref<CatalogPageComponent> component = _pagePool->GetPageComponent(*page);
    if (!component) continue;
    // Hooked once: a page that has gone back to the pool is no longer in a slot, and is not heard.
    if (_hookedPages.insert(component.Get()).second) {
      component->BuyItemClicked.Subscribe(this, [this, component](const auto& item, const auto& callback) {
        if (std::ranges::count(_pageComponents, component) > 0) BuyItemClicked.Raise(item, callback);
      });
      component->ItemClicked.Subscribe(this, [this, component](const auto& item) {
        if (std::ranges::count(_pageComponents, component) > 0) ItemClicked.Raise(item);
      });
    }
    component->ApplyModel(window[slot]);
    _pageComponents[slot] = component;
    PutInto(component, slot);
  }
}

void CatalogBookView::PutInto(const Ref<CatalogPageComponent>& page, int slot) {
  Node& node = page->GetNode();
  if (node.Parent() != (*_pageContainers)[slot]) node.SetParent(*(*_pageContainers)[slot]);
  // The page covers its container, whatever size it had where it came from.
  node.SetAnchors({0, 0}, {1, 1});
  node.SetPivot({0.5f, 0.5f});
  node.SetSizeDelta({0, 0});
  node.SetAnchoredPosition({0, 0});
  node.SetActive(true);
}

void CatalogBookView::ReturnPage(const Ref<CatalogPageComponent>& page) {
  if (_pagePool) {
    _pagePool->ReturnPageComponent(page);
  } else {
    page->GetNode().SetActive(false);
  }
}

void CatalogBookView::ReturnPages() {
  for (auto& page : _pageComponents) {
    if (page) ReturnPage(page);
    // Emptied, so that the next window starts from the pool and clicks on a returned page are not
    // passed on.
    page = nullptr;
  }
}

void CatalogBookView::SwapSlots(int a, int b) {
  std::swap(_pageComponents[a], _pageComponents[b]);
  for (const int slot : {a, b}) {
    if (_pageComponents[slot]) PutInto(_pageComponents[slot], slot);
  }
}

// Puts the current spread into slots 0 and 1 for the opening turn, which starts at paper 0. It is
// its own inverse: a second call restores the order, so the calls must come in pairs.
void CatalogBookView::FlipStartingPages() {
  SwapSlots(0, 2);
  SwapSlots(1, 3);
}

void CatalogBookView::OnPageIndexChanged(int pageIndex) {
  if (pageIndex < 0) {
    // Index -1 gives paper 0, where the opening also starts.
    _bookPro->ForceCurrentPaper(pageIndex + 1);
  } else {
    _bookPro->SetCurrentPaper(RestingPaper);
  }
  // The next turn is measured from here, so this has to follow each move of the curl made by code.
  _previousPaperIndex = _bookPro->CurrentPaper();
}

void CatalogBookView::TurnPageRight() {
  _autoFlip->FlipRightPage();
  _signalSender->SendEmpty<Signals::Audio::Catalog::CatalogPageFlip>();
}

void CatalogBookView::TurnPageLeft() {
  _autoFlip->FlipLeftPage();
  _signalSender->SendEmpty<Signals::Audio::Catalog::CatalogPageFlip>();
}

void CatalogBookView::OnBookPageFlipped() {
  // The opening turn is not a change of spread, so it raises no PageFlipped. The slots go back in
  // order and the curl jumps to the resting paper.
  if (_isOpening) {
    _isOpening = false;
    FlipStartingPages();
    _bookPro->ForceCurrentPaper(RestingPaper);
    _previousPaperIndex = RestingPaper;
    return;
  }
  // A turn that ends while the book closes changes nothing: the next opening sets the spread anew.
  if (!IsShown()) return;
  // From resting paper 2, a turn to the right ends at 3 and raises 1; one to the left ends at 1
  // and raises -1.
  PageFlipped.Raise(_bookPro->CurrentPaper() - _previousPaperIndex);
}

void CatalogBookView::OnEnable() {
  // If the book is already opening, the slots are swapped already, and another swap would undo
  // that.
  if (!_isOpening) {
    _isOpening = true;
    FlipStartingPages();
  }
  _bookPro->ForceCurrentPaper(0);
  _autoFlip->StartFlipRightWhenReady();
}

void CatalogBookView::SetActive(bool active) {
  // Opened again while it closes: the closing must not hide the new book when it ends.
  const bool wasClosing = _bookCloseTween.IsActive();
  _bookCloseTween.Kill();
  if (active) {
    _canvasGroup->SetAlpha(1);
    _bookScaleTransform->SetScale({1, 1});
    // The node stays active until the closing ends, so activating it again would not start the
    // opening; it is started by hand.
    if (GetNode().IsActiveSelf() && wasClosing) {
      OnEnable();
    } else {
      GetNode().SetActive(true);
    }
    return;
  }
  _isOpening = false;
  // A hidden book has nothing to animate, but still gives back its pages.
  if (!GetNode().IsActiveSelf()) return ReturnPages();
  Sequence close(this);
  close.Append(Tweens::Scale(*_bookScaleTransform, {ClosedScale, ClosedScale}, *_closeTweenTime));
  close.Join(Tweens::Fade(*_canvasGroup, 0, *_closeTweenTime));
  close.OnComplete({this, [this] {
                      GetNode().SetActive(false);
                      // The pages go back only once the book is hidden, so they stay visible while
                      // it shrinks and fades.
                      ReturnPages();
                    }});
  _bookCloseTween = close;
}

// The turn buttons are hidden rather than disabled, because a change of the model's CanTurn
// properties would enable them again.
void CatalogBookView::SetBookNotInteractable() {
  _bookPro->SetInteractable(false);
  _pageTurnLeftButton->GetNode().SetActive(false);
  _pageTurnRightButton->GetNode().SetActive(false);
  _backgroundButton->GetNode().SetActive(false);
}

// The presenter.

void CatalogBookPresenter::OnApplyView(CatalogBookView& view) {
  view.BackgroundButton()->Clicked.Subscribe(_viewSubscriptions, [this] { CloseClicked.Raise(); });
  view.BuyItemClicked.Subscribe(_viewSubscriptions,
                                [this](auto item, auto callback) { BuyItemClicked.Raise(item, callback); });
  view.ItemClicked.Subscribe(_viewSubscriptions, [this](const auto& item) { ItemClicked.Raise(item); });
  // One paper is one spread. Setting the index also brings the curl back to rest, ready for the
  // next turn.
  view.PageFlipped.Subscribe(_viewSubscriptions, [this](int papers) { Model->PageIndex = *Model->PageIndex + papers; });
}

// Goes to the first page with an item that is not completed, passing over null items. If that is
// page 5, spread 2 opens, with pages 4 and 5. When all are completed, the book stays where it is.
void CatalogBookPresenter::SelectFirstItemOfInterest() {
  const auto collection = *Model->PageCollection;
  if (!collection) return;
  const int page = FindIndexOf(collection->Pages, [](const auto& pageData) {
    return std::ranges::any_of(pageData->Items, [](const auto& item) { return item && !*item->IsCompleted(); });
  });
  if (page >= 0) SetCurrentPage(page);
}

// Items are compared by pointer, so the entity must be the very one in this collection's pages; an
// equal item from another session's catalog is not found, and the spread does not change.
void CatalogBookPresenter::SelectItem(const Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& item) {
  const auto collection = *Model->PageCollection;
  if (!item || !collection) return;
  const int page = FindIndexOf(collection->Pages,
                               [&item](const auto& pageData) { return std::ranges::count(pageData->Items, item) > 0; });
  if (page >= 0) SetCurrentPage(page);
}

}  // namespace Plumtide::Scenes::Clubhouse
