#pragma once

// The furniture catalog: sections of collections of items, each with its fixed data and the player's live progress.

#include <memory>
#include <string>
#include <vector>

#include "ui/bag/ClubItemData.h"
#include "ui/currency/CurrencyData.h"
#include "ui/currency/ReactiveCostData.h"

namespace Plumtide::Services::Friends::Domain {
class NpcFriend;
}

namespace Plumtide::Services::Clubhouse::Catalog::Domain::Data {

struct CatalogItemData {
  std::shared_ptr<Domain::ClubItemData> ClubItemData;
  std::int64_t BundleId = 0;
  std::int64_t PriceId = 0;
  /// How many of the item make it complete.
  int MaxAmount = 0;
  /// Empty for an item that cannot be bought.
  std::vector<Domain::CurrencyData> Costs;
};

struct CatalogCollectionData {
  int CatalogUniqueItemCount() const { return static_cast<int>(CatalogItems.size()); }
  /// How many items make it complete.
  int CatalogItemCount() const;

  std::vector<CatalogItemData> CatalogItems;
  std::int64_t Id = 0;
  std::string NameKey;
  std::int64_t UnlockLevel = 0;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain::Data

namespace Plumtide::Services::Clubhouse::Catalog::Domain::Entity {

using Data::CatalogCollectionData;

using PlayerLevel = ReactiveProperty<std::int16_t>;

class CatalogItemEntity final : public Object {
 public:
  using CostList = std::vector<std::shared_ptr<ReactiveCostData>>;

  CatalogItemEntity(Data::CatalogItemData data, CostList costs, std::int64_t ownedAmount,
                    const PlayerLevel& playerLevel);

  bool IsBuyable() const { return !Costs.empty(); }
  /// Whether it is paid in materials alone.
  bool IsCraftable() const;

  const ReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }
  const ReactiveProperty<bool>& IsCompleted() const { return _isCompleted; }
  const ReactiveProperty<bool>& CanAfford() const { return _canAfford; }
  /// The means of the costs' values.
  const ReactiveProperty<float>& OldProgress() const { return _oldProgress; }
  const ReactiveProperty<float>& NewProgress() const { return _newProgress; }

  // What it takes to win the item, if it is a prize.
  const ReactiveProperty<int>& UnlockLevel() const { return _unlockLevel; }
  const ReactiveProperty<std::shared_ptr<Friends::Domain::NpcFriend>>& NpcFriend() const { return _npcFriend; }
  const ReactiveProperty<int>& NpcUnlockLevel() const { return _npcUnlockLevel; }
  void SetPrizeData(int unlockLevel, std::shared_ptr<Friends::Domain::NpcFriend> npcFriend, int npcUnlockLevel);

  const Data::CatalogItemData CatalogItemData;
  const CostList Costs;
  ReactiveProperty<std::int64_t> OwnedAmount;

 private:
  void FollowCosts();

  std::int16_t _playerLevel = 0;
  ReactiveProperty<bool> _isUnlocked;
  ReactiveProperty<bool> _isCompleted;
  ReactiveProperty<bool> _canAfford;
  ReactiveProperty<float> _oldProgress;
  ReactiveProperty<float> _newProgress;
  ReactiveProperty<int> _unlockLevel;
  ReactiveProperty<std::shared_ptr<Friends::Domain::NpcFriend>> _npcFriend;
  ReactiveProperty<int> _npcUnlockLevel;
};

using CatalogItemPtr = std::shared_ptr<CatalogItemEntity>;

class CatalogCollectionEntity final : public Object {
 public:
  CatalogCollectionEntity(CatalogCollectionData data, std::vector<CatalogItemPtr> items,
                          const PlayerLevel& playerLevel);

  // The first item speaks for the collection.
  bool IsBuyable() const { return !CatalogItemEntities.empty() && CatalogItemEntities.front()->IsBuyable(); }
  bool IsCraftable() const { return !CatalogItemEntities.empty() && CatalogItemEntities.front()->IsCraftable(); }

  /// How many of its items the player owns, counting each copy.
  const ReactiveProperty<int>& CompletedAmount() const { return _completedAmount; }
  const ReactiveProperty<bool>& IsCompleted() const { return _isCompleted; }
  const ReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }

  const std::vector<CatalogItemPtr> CatalogItemEntities;
  const CatalogCollectionData CollectionCollectionData;

 private:
  void CountOwned();

  ReactiveProperty<int> _completedAmount;
  ReactiveProperty<bool> _isCompleted;
  ReactiveProperty<bool> _isUnlocked;
};

using CatalogCollectionPtr = std::shared_ptr<CatalogCollectionEntity>;

struct CatalogSectionEntity {
  explicit CatalogSectionEntity(std::vector<CatalogCollectionPtr> collections)
      : CollectionEntities(std::move(collections)),
        IsBuyable(!CollectionEntities.empty() && CollectionEntities.front()->IsBuyable()) {}

  std::vector<CatalogCollectionPtr> CollectionEntities;
  const bool IsBuyable;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain::Entity
