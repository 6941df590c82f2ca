/*
 * Builds the carousel of collections, filters it, and turns scrolling, clicks and closing into
 * changes of the model shared with the presenter. Reset fills _all, and ApplyFilters derives
 * _filtered from it; the scroller's pages are indexes into _filtered, so the list and the page
 * must change together. Clicks and arrows only ask the scroller to move, and its page change then
 * reports the choice. ActiveBook switches the view between carousel and book, and CloseCatalog
 * takes an open book down before it asks for the window to close. The title above the carousel
 * fades out before its text is changed.
 */
#include "clubhouse/catalog/ui/CatalogPopUpView.h"

#include <algorithm>

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/catalog/CatalogClientConfig.h"
#include "clubhouse/catalog/CatalogFactory.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "platform/animation/Tweens.h"
#include "platform/tasks/Waits.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;

namespace Plumtide::Scenes::Clubhouse {

namespace Catalog = Services::Clubhouse::Catalog;

// The length of one direction: replacing a title that is fully shown takes 150 ms out and 150 ms
// in, 300 ms together.
constexpr Seconds TitleFadeTime = 150ms;
// The longest that CloseCatalog waits for a book's view to become inactive; after that the window
// closes anyway.
constexpr Seconds BookCloseLimit = 500ms;

// The title.

void CatalogTitleIndicator::Awake() {
  // The layout's own alpha is kept as the full value before the text is hidden. At 0.8, half of
  // the tween gives 0.4.
  _shownAlpha = _titleText->Alpha();
  _titleText->SetAlpha(0);
  // One tween serves both directions, so it must survive reaching its end. The rewind callback is
  // the moment when the text is invisible and can be swapped.
  _appearTween = Tween(this, TitleFadeTime, {this, [this](float share) { _titleText->SetAlpha(share * _shownAlpha); }})
                     .SetAutoKill(false)
                     .Pause()
                     .OnRewind({this, [this] { ApplyTargetModel(); }});
}

// A collection that is not buyable has a fixed title. For the others the first item's section type
// decides, and the first group with that location gives the name, so a buyable collection must
// hold at least one item.
void CatalogTitleIndicator::OnModelApplied(const CatalogCollectionPtr& collection) {
  const auto& entity = *collection->CatalogCollectionEntity;
  if (!entity.IsBuyable()) return Want("lbl_bingoprizes");
  const auto& first = entity.CatalogItemEntities.front()->CatalogItemData.ClubItemData;
  for (const Catalog::CatalogLocationGroup& group : _catalogClientConfig->LocationConfigs) {
    const bool holds = std::ranges::any_of(
        group.LocationConfigs, [&](const auto& location) { return location->LocationId == first->SectionType; });
    if (holds) return Want(group.NameLocaKey);
  }
  // No group has the location: the empty key fades the title out and keeps it hidden.
  Want({});
}

void CatalogTitleIndicator::Want(std::string key) {
  if (key == _indicatorText) return;
  _indicatorText = std::move(key);
  // At position 0 the text is unseen and can change at once. Otherwise it fades out first and the
  // rewind applies the key; a further key that arrives meanwhile just replaces the waiting one, so
  // only the last is shown.
  if (_appearTween.Position() <= 0s) {
    ApplyTargetModel();
  } else {
    _appearTween.PlayBackwards();
  }
}

void CatalogTitleIndicator::ApplyTargetModel() {
  if (_indicatorText.empty()) {
    _appearTween.Pause();
    return;
  }
  _locationName->UpdateValue(_indicatorText);
  // While hidden, the text is prepared but not faded in; SetVisible does that later without
  // needing the model again.
  if (_isVisible) _appearTween.PlayForward();
}

void CatalogTitleIndicator::SetVisible(bool visible) {
  _isVisible = visible;
  if (visible && !_indicatorText.empty()) {
    _appearTween.PlayForward();
  } else {
    _appearTween.PlayBackwards();
  }
}

// Set-up.

void CatalogPopUpView::Awake() {
  _carouselScroller->PageChanged.Subscribe(this, [this](int index) { OnScrollSelectedItemChanged(index); });
  _filter->ItemSelected.Subscribe(this, [this](const auto&) { ApplyFilters(); });
  _leftArrowButton->Clicked.Subscribe(this, [this] { Step(-1); });
  _rightArrowButton->Clicked.Subscribe(this, [this] { Step(1); });
}

void CatalogPopUpView::OnStartEvent() {
  _connectionMonitor->IsLostConnection().Subscribe(this, [this](bool lost) {
    if (lost && Model) CloseCatalog();
  });
  // The placeholders belong to the view and are not made anew by Reset, so they are hooked up
  // once, outside the entries' scope.
  for (const auto& placeholder : *_placeholderCarouselItems) {
    placeholder->ItemClicked.Subscribe(this, [this](const auto& entry) { OnCarouselItemClicked(entry); });
  }
  // Not awaited: the view counts as initialized while the carousel is still being built. That is
  // why CarouselBuilt is a separate stage to wait for.
  Reset();
  _initialized = true;
  // Made before any window shows it, it waits unseen, and builds its carousel meanwhile.
  if (!Model) {
    GetNode().SetAlpha(0);
    GetNode().SetBlocksInput(false);
  }
}

void CatalogPopUpView::OnDestroyEvent() {
  _modelSubscriptions.End();
  _entrySubscriptions.End();
}

Task<> CatalogPopUpView::Reset() {
  co_await WaitUntil(
      [this] { return *_connectionMonitor->IsConnectedAndLoggedIn() && _catalogProxy->IsInitialized(); });
  // The old entries' clicks are cut off before the entries are destroyed.
  _entrySubscriptions.Renew();
  for (const auto& entry : std::exchange(_all, {})) {
    if (entry) entry->GetNode().Destroy();
  }
  std::vector<CatalogCollectionPtr> collections;
  for (const auto& [id, group] : _catalogProxy->CatalogPageCollections()) {
    for (const auto& collection : group->Collections) collections.push_back(collection);
  }
  std::vector<Ref<CatalogCarouselItem>> entries(collections.size());
  std::vector<Task<Ref<CatalogCarouselItem>>> creations;
  creations.reserve(collections.size());
  // All creations are started before the first is awaited, so they can overlap. Entry i still
  // belongs to collection i, whichever finishes first.
  for (const auto& collection : collections) {
    creations.push_back(_catalogFactory->CreateCatalogItem(collection, _catalogItemParent));
  }
  for (std::size_t i = 0; i < creations.size(); ++i) {
    entries[i] = co_await std::move(creations[i]);
    if (!entries[i]) continue;
    entries[i]->ItemClicked.Subscribe(_entrySubscriptions, [this](const auto& entry) { OnCarouselItemClicked(entry); });
    entries[i]->ApplyModel(collections[i]);
  }
  // Failed creations are removed only after the loop, since removing them earlier would break the
  // pairing by index. The sibling indexes are then set without gaps, in the catalog's order.
  std::erase(entries, nullptr);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
  // The filter needs its model before ApplyFilters asks it about the entries.
  _filter->ApplyModel(std::make_shared<const Catalog::Proxy::CatalogBooks>(_catalogProxy->CatalogPageCollections()));
  for (const auto& book : *_bookComponents) book->SetPagePool(_catalogPagePool);
  _all = entries;
  _filtered = entries;
  Node::ForceLayout();
  co_await ApplyFilters();
  // Set after the first filtering, because the presenter then searches the filtered entries for
  // its target.
  _carouselBuilt = true;
}

// Filtering.

bool CatalogPopUpView::IsShown(const CatalogCarouselItem& entry) const {
  // Valid only while ApplyFilters fills _filtered in order, as the answer depends on the last
  // entry let in. After an unlocked entry, locked ones are shown for a single unlock level: with
  // an unlocked one followed by locked ones of levels 10, 10 and 12, both of level 10 appear and
  // 12 stays hidden.
  if (!_filter->CheckAllFilters(entry)) return false;
  const auto& entity = *entry.Data()->CatalogCollectionEntity;
  if (*entity.IsUnlocked() || _filtered.empty()) return true;
  const auto& last = *_filtered.back()->Data()->CatalogCollectionEntity;
  return *last.IsUnlocked() || last.CollectionCollectionData.UnlockLevel == entity.CollectionCollectionData.UnlockLevel;
}

// Rebuilds _filtered from _all and tries to keep the player's place in the carousel.
Task<> CatalogPopUpView::ApplyFilters() {
  if (!_catalogProxy->IsInitialized()) co_await WaitUntil([this] { return _catalogProxy->IsInitialized(); });
  Ref<CatalogCarouselItem> remembered;
  // The old index may be -1 or lie past the end; the clamp turns it into the nearest entry, so -1
  // means the first.
  if (!_filtered.empty()) remembered = _filtered[std::clamp(_previousSelectedItemIndex, 0, int(_filtered.size()) - 1)];
  const int rememberedIndex = FindIndexOf(_all, [&remembered](const auto& entry) { return entry == remembered; });
  if (remembered) remembered->SetActive(false);
  // The index referred to the old list. Kept, it would make the next page change deactivate an
  // unrelated entry.
  _previousSelectedItemIndex = -1;
  _filtered.clear();

  int selection = -1;
  for (std::size_t i = 0; i < _all.size(); ++i) {
    const Ref<CatalogCarouselItem>& entry = _all[i];
    if (!entry) continue;
    if (!IsShown(*entry)) {
      entry->GetNode().SetActive(false);
      entry->GetNode().SetParent(*_unusedItemHolder);
      continue;
    }
    entry->GetNode().SetParent(*_catalogItemParent);
    // Entries that are filtered out leave this parent, and the others are numbered by their place
    // in _filtered, so that children and pages agree.
    entry->GetNode().SetSiblingIndex(static_cast<int>(_filtered.size()));
    entry->GetNode().SetActive(true);
    // Ends on the last shown entry at or before the remembered one. If entry 2 of _all was
    // remembered and is now hidden while 0 and 1 pass, the selection is 1. If none qualifies, or a
    // placeholder was remembered, it stays -1 and page 0 is used.
    if (static_cast<int>(i) <= rememberedIndex) selection = static_cast<int>(_filtered.size());
    _filtered.push_back(entry);
  }
  for (const auto& placeholder : *_placeholderCarouselItems) {
    // The list grows with each placeholder added, so just as many are used as are missing to the
    // minimum, and the rest are put away.
    if (static_cast<int>(_filtered.size()) < MinimumCarouselItems) {
      placeholder->GetNode().SetParent(*_catalogItemParent);
      placeholder->GetNode().SetAsLastSibling();
      placeholder->GetNode().SetActive(true);
      _filtered.push_back(placeholder);
    } else {
      placeholder->GetNode().SetParent(*_unusedItemHolder);
      placeholder->GetNode().SetActive(false);
    }
  }
  Node::ForceLayout();
  _carouselScroller->JumpToPage(std::max(selection, 0));
  // The right arrow depends on the new length of the list, so it is refreshed even if the page
  // number stays the same.
  RefreshArrows(std::max(selection, 0));
}

bool CatalogPopUpView::RevealCollectionOf(const Catalog::Domain::Entity::CatalogItemPtr& item) {
  const auto holder = std::ranges::find_if(_all, [&](const Ref<CatalogCarouselItem>& entry) {
    return entry && entry->Data() &&
           std::ranges::count(entry->Data()->CatalogCollectionEntity->CatalogItemEntities, item) > 0;
  });
  if (holder == _all.end() || !_filter->LetThrough(**holder)) return false;
  // The result can be read right after this call: entries exist only once the proxy is
  // initialized, and ApplyFilters then has nothing to wait for. The filter's consent alone is not
  // enough, since IsShown may still hide a locked collection.
  ApplyFilters();
  return std::ranges::count(_filtered, *holder) > 0;
}

// Selection.

void CatalogPopUpView::OnScrollSelectedItemChanged(int index) {
  if (!_initialized || index < 0 || index >= static_cast<int>(_filtered.size())) return;
  RefreshArrows(index);
  if (_previousSelectedItemIndex >= 0 && _previousSelectedItemIndex < static_cast<int>(_filtered.size())) {
    _filtered[_previousSelectedItemIndex]->SetActive(false);
  }
  const Ref<CatalogCarouselItem> entry = _filtered[index];
  entry->SetActive(true);
  _previousSelectedItemIndex = index;
  // Raised after the index is updated; the presenter stores the entry's collection as
  // SelectedCatalog in response.
  ItemSelectedChanged.Raise(entry);
  // Placeholders and locked collections can be scrolled to, but not opened.
  _openCatalogButton->SetInteractable(entry->Data() && *entry->Data()->CatalogCollectionEntity->IsUnlocked());
}

void CatalogPopUpView::RefreshArrows(int page) {
  _leftArrowButton->SetInteractable(page > 0);
  // With three entries, page 2 is the last: 2 + 1 is not below 3, so the right arrow is off.
  _rightArrowButton->SetInteractable(page + 1 < static_cast<int>(_filtered.size()));
}

void CatalogPopUpView::OnCarouselItemClicked(const Ref<CatalogCarouselItem>& entry) {
  if (!_carouselScroller->IsInteractible()) return;
  const int index = FindIndexOf(_filtered, [&entry](const auto& shown) { return shown == entry; });
  if (index >= 0) _carouselScroller->GoToPage(index);
}

void CatalogPopUpView::Step(int by) {
  // The page is not checked against the ends here; RefreshArrows disables the arrow that would
  // lead past them.
  if (_carouselScroller->IsInteractible()) _carouselScroller->GoToPage(_carouselScroller->CurrentPage() + by);
}

void CatalogPopUpView::OnEnable() {
  // Before the carousel has been built there is no selection to restore, and Reset does the first
  // filtering itself.
  if (_previousSelectedItemIndex < 0 || _previousSelectedItemIndex >= static_cast<int>(_filtered.size())) return;
  _filtered[_previousSelectedItemIndex]->SetActive(true);
  // The buttons first: a type that has become available since the last opening is to be shown by this filtering.
  _filter->SetAvailableActive();
  ApplyFilters();
}

// The model.

void CatalogPopUpView::OnApplyModel(CatalogPopUpModel& model) {
  // The coroutine gets the shared pointer instead of the reference, so the model stays alive while
  // it waits for the start.
  FollowModel(std::static_pointer_cast<CatalogPopUpModel>(Model));
  (void)model;
}

Task<> CatalogPopUpView::FollowModel(std::shared_ptr<CatalogPopUpModel> model) {
  // A newer model renews the scope, and calls off this one's wait for the start.
  _modelSubscriptions.Renew();
  if (!_initialized) co_await WaitUntil([this] { return _initialized; }, _modelSubscriptions.Token());
  model->ActiveBook.Subscribe(_modelSubscriptions, [this](const auto& book) { OnActiveBookChanged(book); });
  model->SelectedCatalog.Subscribe(_modelSubscriptions,
                                   [this](const auto& collection) { _catalogTitleIndicator->ApplyModel(collection); });
  model->CanClose.Subscribe(_modelSubscriptions, [this](bool canClose) { OnCanCloseChanged(canClose); });
}

void CatalogPopUpView::OnCanCloseChanged(bool canClose) {
  if (_overrideClosable) return;
  if (const Ref<Button> close = CloseWindowButton()) close->SetInteractable(canClose);
  SetCloseOnClickOutside(canClose);
}

// Lasting for this view: with the flag set, OnCanCloseChanged returns early, so the end of a
// purchase cannot make the window closable again.
void CatalogPopUpView::SetNotClosable() {
  if (const Ref<Button> close = CloseWindowButton()) close->GetNode().SetActive(false);
  SetCloseOnClickOutside(false);
  _overrideClosable = true;
}

void CatalogPopUpView::OnActiveBookChanged(const std::shared_ptr<CatalogBookPresenter>& book) {
  const bool open = book != nullptr;
  _leftArrowButton->GetNode().SetActive(!open);
  _rightArrowButton->GetNode().SetActive(!open);
  _catalogTitleIndicator->SetVisible(!open);
  for (const auto& tween : *_bookOpenTweens) {
    // The tweens' start is the state with an open book and their end the one with the carousel.
    open ? tween->GetTween().PlayBackwards() : tween->GetTween().PlayForward();
  }
  // Goes through _all, not _filtered, so that an entry which a later filtering brings back already
  // has the right visibility.
  for (const auto& entry : _all) {
    if (entry) entry->SetVisible(!open);
  }
}

void CatalogPopUpView::OnShowBeginEvent() {
  if (Model && *Model->ActiveBook) StartInBookState();
}

Task<> CatalogPopUpView::StartInBookState() {
  co_await NextFrame();
  // For a window that opens with a book already active: the rewind puts the tweens straight at
  // their start, the book state, instead of playing them.
  for (const auto& tween : *_bookOpenTweens) {
    tween->GetTween().Complete();
    tween->GetTween().Rewind();
  }
}

// Closing.

void CatalogPopUpView::CloseButtonClickHandler() {
  // Goes back one step only: an open book is closed and the carousel stays. A click outside the
  // window leaves both through CloseCatalog.
  if (Model && *Model->ActiveBook) {
    (*Model->ActiveBook)->SetActive(false);
    Model->ActiveBook = nullptr;
    return;
  }
  CloseCatalog();
}

void CatalogPopUpView::OutsideAreaClickHandler() { CloseCatalog(); }

// A chosen item's cancel stands before the book's close: the key takes the choice back first, and only the next press
// closes the book. A cancel that cannot be tapped (the tutorial's) keeps the choice, and the book with it.
bool CatalogPopUpView::OnBackPressed() {
  if (const Ref<Button> cancel = ShownBuyCancelButton()) {
    if (!cancel->IsInteractable()) return false;
    // Raising the button's own event runs the same handlers as a tap on it.
    cancel->Clicked.Raise();
    return true;
  }
  return WindowView::OnBackPressed();
}

Ref<Button> CatalogPopUpView::ShownBuyCancelButton() const {
  if (!Model || !*Model->ActiveBook || !(*Model->ActiveBook)->BookView()) return nullptr;
  for (const Ref<CatalogPageComponent>& page : (*Model->ActiveBook)->BookView()->PageComponents()) {
    if (!page) continue;
    for (const Ref<CatalogItemComponent>& item : page->ItemComponents()) {
      const Ref<Button> cancel = item ? item->BuyCancelButton() : nullptr;
      // The items can each have a cancel button, so only that of a highlighted item which is
      // really on screen counts.
      if (cancel && item->IsHighlighted() && cancel->GetNode().IsActiveInHierarchy()) return cancel;
    }
  }
  return nullptr;
}

Task<> CatalogPopUpView::CloseCatalog() {
  if (Model && *Model->ActiveBook) {
    // The model and the book are held by these copies, because the view's model may change during
    // the frames waited below.
    const auto model = Model;
    const auto book = *model->ActiveBook;
    book->SetActive(false);
    const Deadline deadline(BookCloseLimit, TimeKind::Unscaled);
    while (book->BookView() && book->BookView()->GetNode().IsActiveSelf() && deadline.Remaining() > 0s) {
      co_await NextFrame();
    }
    // Cleared only after the wait, since this brings the carousel, arrows and title back.
    model->ActiveBook = nullptr;
  }
  CloseWindowIntentEvent.Raise();
}

// The next opening's window takes this view over.
void CatalogPopUpView::Close() { GetNode().SetActive(false); }

}  // namespace Plumtide::Scenes::Clubhouse
