/*
 * Picks a toast when the player's own clubhouse has loaded and opens it through the toast manager.
 * A section that can be bought comes first; only without one are the unfinished items ranked by
 * their progress and one of them chosen. The item chosen last is remembered, which makes the items
 * rotate from one call to the next. A click on the toast sends the signal that leads to the
 * section or item, and closes it.
 */
#include "clubhouse/progress/ItemProgressProxy.h"

#include <algorithm>

#include "clubhouse/catalog/CatalogSignals.h"
#include "clubhouse/progress/ProgressToastData.h"
#include "engine/core/DynamicInjection.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "tutorial/IFtueService.h"
#include "ui/toasts/IToastManager.h"
#include "ui/toasts/ToastController.h"

using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;

namespace Plumtide::Services::ItemProgress {
namespace {

using Clubhouse::PtdSectionEntity;
using CV::Framework::ToastNotifications::Toast::IToastController;

constexpr Seconds ToastLifetime = 7.5s;

}  // namespace

void ItemProgressProxy::Initialize() {
  _signalSubscriber->Subscribe<ClubhouseLoadedSignal>(this, &ItemProgressProxy::OnClubhouseLoaded);
}

void ItemProgressProxy::OnClubhouseLoaded() {
  // The scene of a visit binds the friend's clubhouse in place of the player's.
  const auto clubhouse = Engine::Core::DynamicInjection::TryResolve<Clubhouse::IClubHouseService>();
  // Without a clubhouse service there is no toast either.
  if (clubhouse && !clubhouse->IsFriendClubhouse()) TryOpenToast();
}

void ItemProgressProxy::TryOpenToast() {
  if (_ftueService->HasUnfinishedFtue() || !_catalogServiceModel->CatalogSections()) return;
  // A section toast leaves _lastShownItem as it is, so the rotation of the items later resumes
  // where it stopped.
  if (const auto section = GetBuyableSectionEntity()) return OpenSectionToast(section);

  // ChooseItem still reads the previous item here. With no candidates the result is null, which
  // also clears the memory.
  _lastShownItem = ChooseItem();
  if (_lastShownItem) OpenItemToast(_lastShownItem);
}

std::shared_ptr<PtdSectionEntity> ItemProgressProxy::GetBuyableSectionEntity() const {
  std::shared_ptr<PtdSectionEntity> lowest;
  for (const auto& [type, section] : _clubhouseServiceModel->SectionEntities()) {
    if (*section->IsUnlocked() || !*section->HasLevelReached() || !section->CostData()) continue;
    // The strict comparison keeps the first of several sections with the same level.
    if (!lowest || section->Data()->LevelRequirement < lowest->Data()->LevelRequirement) lowest = section;
  }
  return lowest;
}

ItemProgressProxy::Priority ItemProgressProxy::PriorityOf(
    const Clubhouse::Catalog::Domain::Entity::CatalogItemEntity& item) {
  const float before = *item.OldProgress();
  const float now = *item.NewProgress();
  // From 0.8 to 1 is JustAffordable and from 1 to 1 StillAffordable. From 0.4 to 0.6 is
  // Progressed, while a fall from 0.6 to 0.4 counts as NoProgress.
  if (now >= 1) return before < 1 ? Priority::JustAffordable : Priority::StillAffordable;
  return now > before ? Priority::Progressed : Priority::NoProgress;
}

ItemProgressProxy::Candidates ItemProgressProxy::FindCandidates() const {
  auto collections = _catalogServiceModel->AllBuyableCatalogEntities();
  // Sorts a local list, so that within a priority the items of collections that unlock earlier
  // come first. The stable sort keeps the order of those with equal levels.
  std::ranges::stable_sort(collections, {},
                           [](const auto& collection) { return collection->CollectionCollectionData.UnlockLevel; });
  Candidates candidates;
  for (const auto& collection : collections) {
    if (!*collection->IsUnlocked() || *collection->IsCompleted()) continue;
    for (const Item& item : collection->CatalogItemEntities) {
      // A priority enters the map only together with its first item. ChooseItem relies on this, as
      // it takes the first element of a list without checking for an empty one.
      if (!*item->IsCompleted()) candidates[PriorityOf(*item)].push_back(item);
    }
  }
  return candidates;
}

ItemProgressProxy::Item ItemProgressProxy::ChooseItem() const {
  Item choice;
  for (const auto& [priority, items] : FindCandidates()) {
    auto next = std::ranges::find(items, _lastShownItem);
    // Takes the item after the last shown one, and the first if that one was at the end or isn't
    // in this list. With A alone in the highest priority and B and C below, A is followed by B,
    // and then A comes again.
    if (next == items.end() || ++next == items.end()) next = items.begin();
    choice = *next;
    // An item is shown twice in a row only if no lower priority has another.
    if (choice != _lastShownItem) break;
  }
  return choice;
}

// The click handler holds its own copy of the signal, and with it the section or item, for as long
// as the toast keeps the handler. If the scene has no toast manager, nothing opens.
template <class TOpenData, class TSignal>
void ItemProgressProxy::OpenToast(TOpenData data, TSignal onClick) {
  data.Lifetime = ToastLifetime;
  data.ClickEvent = {this, [this, onClick](IToastController& toast) {
                       _signalSender->Send(onClick);
                       toast.Close();
                     }};
  if (const auto toasts = Engine::Core::DynamicInjection::TryResolve<IToastManager>())
    toasts->OpenToast(std::move(data));
}

void ItemProgressProxy::OpenSectionToast(std::shared_ptr<PtdSectionEntity> section) {
  OpenToast(Scenes::Generic::ItemProgress::SectionToastOpenData(section),
            Clubhouse::StartUnlockSectionSignal{.SectionEntity = section});
}

void ItemProgressProxy::OpenItemToast(Item item) {
  const ItemProgressInfo progress{*item->OldProgress(), *item->NewProgress(), item};
  OpenToast(Scenes::Generic::ItemProgress::ItemProgressToastOpenData(progress),
            Clubhouse::Catalog::OpenCatalogSignal{.ItemEntityToOpenTo = item});
}

}  // namespace Plumtide::Services::ItemProgress
