/*
 * Declares the chooser of the home toast, which reads the sections and the catalog through
 * injected models and keeps one piece of state of its own, the item shown last. TryOpenToast can
 * also be called directly, without waiting for a clubhouse to load.
 */
#pragma once

#include <functional>
#include <map>

#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/progress/IItemProgressProxy.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Services::ItemProgress {

/// Opens the toast each time the player's own clubhouse has loaded. The items that are nearest to being bought take
/// turns.
class ItemProgressProxy final : public Object, public IItemProgressProxy, public IInitializable {
 public:
  DESCRIBE_BASES(ItemProgressProxy, IItemProgressProxy)

  void Initialize() override;

  // The reference is to the member itself, so a later TryOpenToast can change what it shows.
  const Clubhouse::Catalog::Domain::Entity::CatalogItemPtr& LastShownItem() const override { return _lastShownItem; }
  void TryOpenToast() override;
  std::shared_ptr<Clubhouse::PtdSectionEntity> GetBuyableSectionEntity() const override;

 private:
  using Item = Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
  // The order of the values is the ranking: Candidates sorts by it in descending order, so moving
  // a value changes which items are offered first.
  enum class Priority { NoProgress, Progressed, StillAffordable, JustAffordable };
  /// The highest priority first.
  using Candidates = std::map<Priority, std::vector<Item>, std::greater<>>;

  static Priority PriorityOf(const Clubhouse::Catalog::Domain::Entity::CatalogItemEntity& item);

  void OnClubhouseLoaded();
  Candidates FindCandidates() const;
  // Depends on _lastShownItem but doesn't change it; the caller stores the result.
  Item ChooseItem() const;
  void OpenSectionToast(std::shared_ptr<Clubhouse::PtdSectionEntity> section);
  void OpenItemToast(Item item);
  template <class TOpenData, class TSignal>
  void OpenToast(TOpenData data, TSignal onClick);

  Inject<FTUE::IFtueService> _ftueService;
  Inject<ISignalSender> _signalSender;
  Inject<Clubhouse::Catalog::ICatalogServiceModel> _catalogServiceModel;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Clubhouse::IClubhouseServiceModel> _clubhouseServiceModel;
  // Null until an item has been chosen, and again after a call that finds no candidate.
  Item _lastShownItem;
};

}  // namespace Plumtide::Services::ItemProgress
