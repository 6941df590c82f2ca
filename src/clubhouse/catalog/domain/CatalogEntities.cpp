/*
 * Combines the fixed catalog data with the player's live values. Items listen to their owned
 * amount, the player's level and their costs, and derive completion, unlocking, affordability and
 * progress. Collections listen to their items' owned amounts and to the same level.
 */
#include "clubhouse/catalog/domain/CatalogEntities.h"

#include <algorithm>
#include <functional>

namespace Plumtide::Services::Clubhouse::Catalog::Domain::Data {

int CatalogCollectionData::CatalogItemCount() const {
  // Counts copies, not kinds: items with a MaxAmount of 1, 4 and 2 give 7, where
  // CatalogUniqueItemCount gives 3.
  std::int64_t count = 0;
  for (const CatalogItemData& item : CatalogItems) count += item.MaxAmount;
  return static_cast<int>(count);
}

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain::Data

namespace Plumtide::Services::Clubhouse::Catalog::Domain::Entity {
namespace {

using Progress = const ReactiveProperty<float>& (ReactiveCostData::*)() const;

// Needs at least one cost, since an empty list would divide zero by zero. FollowCosts keeps to
// this by calling it only from a cost's own subscription. Values of 0.5 and 1 give 0.75.
float MeanOf(const CatalogItemEntity::CostList& costs, Progress progress) {
  float sum = 0;
  for (const auto& cost : costs) sum += *std::invoke(progress, *cost);
  return sum / static_cast<float>(costs.size());
}

}  // namespace

CatalogItemEntity::CatalogItemEntity(Data::CatalogItemData data, CostList costs, std::int64_t ownedAmount,
                                     const PlayerLevel& playerLevel)
    : CatalogItemData(std::move(data)), Costs(std::move(costs)), OwnedAmount(ownedAmount) {
  OwnedAmount.Subscribe(this, [this](std::int64_t owned) { _isCompleted = owned >= CatalogItemData.MaxAmount; });
  playerLevel.Subscribe(this, [this](std::int16_t level) {
    // Kept because SetPrizeData has to compare again when the unlock level changes while the
    // player's level does not.
    _playerLevel = level;
    _isUnlocked = _playerLevel >= *_unlockLevel;
  });
  FollowCosts();
}

void CatalogItemEntity::FollowCosts() {
  for (const auto& cost : Costs) {
    // One cost's change says nothing about the others, so the whole list is checked again. An item
    // without costs gets no subscription here, and these three properties keep their initial
    // values.
    cost->CanAfford().Subscribe(
        this, [this] { _canAfford = std::ranges::all_of(Costs, [](const auto& line) { return *line->CanAfford(); }); });
    cost->OldProgress().Subscribe(this, [this] { _oldProgress = MeanOf(Costs, &ReactiveCostData::OldProgress); });
    cost->NewProgress().Subscribe(this, [this] { _newProgress = MeanOf(Costs, &ReactiveCostData::NewProgress); });
  }
}

bool CatalogItemEntity::IsCraftable() const {
  // The check for costs comes first because none_of holds for an empty list, which would make an
  // item without costs craftable.
  return IsBuyable() && std::ranges::none_of(Costs, [](const auto& cost) {
           return cost->CurrencyType == CurrencyType::Coins || cost->CurrencyType == CurrencyType::Diamonds;
         });
}

void CatalogItemEntity::SetPrizeData(int unlockLevel, std::shared_ptr<Friends::Domain::NpcFriend> npcFriend,
                                     int npcUnlockLevel) {
  _unlockLevel = unlockLevel;
  _isUnlocked = _playerLevel >= unlockLevel;
  _npcFriend = std::move(npcFriend);
  _npcUnlockLevel = npcUnlockLevel;
}

CatalogCollectionEntity::CatalogCollectionEntity(CatalogCollectionData data, std::vector<CatalogItemPtr> items,
                                                 const PlayerLevel& playerLevel)
    : CatalogItemEntities(std::move(items)), CollectionCollectionData(std::move(data)) {
  for (const CatalogItemPtr& item : CatalogItemEntities) {
    item->OwnedAmount.Subscribe(this, &CatalogCollectionEntity::CountOwned);
  }
  playerLevel.Subscribe(this,
                        [this](std::int16_t level) { _isUnlocked = level >= CollectionCollectionData.UnlockLevel; });
}

void CatalogCollectionEntity::CountOwned() {
  std::int64_t owned = 0;
  for (const CatalogItemPtr& item : CatalogItemEntities) owned += *item->OwnedAmount;
  // Set before the completion flag, which reads it back.
  _completedAmount = static_cast<int>(owned);
  _isCompleted = *_completedAmount >= CollectionCollectionData.CatalogItemCount();
}

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain::Entity
