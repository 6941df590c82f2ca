#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "ui/currency/CurrencyType.h"

namespace Plumtide::Services::Clubhouse::Catalog::Domain {

/// One kind of furniture or decoration. The inventory makes one for each game item, and everybody shares it.
struct ClubItemData {
  virtual ~ClubItemData() = default;

  bool operator==(const ClubItemData& other) const { return Id == other.Id; }
  /// Also of the same class.
  bool Equals(const ClubItemData& other) const { return *this == other && typeid(*this) == typeid(other); }

  /// The game item's id.
  std::int64_t Id = 0;
  std::string DisplayNameLocalizationKey;
  /// Slots accept items by this.
  int Type = 0;
  std::string AssetName;
  /// The section whose slots accept the item; 0 until the sections are built.
  int SectionType = 0;
  /// The game item's status.
  int Status = 0;
  bool HasClientAssets = false;
};

/// A club item that turns supplies into a consumable each time it is used.
struct UtilityItemData final : ClubItemData {
  CurrencyType ConsumableId = CurrencyType::None;
  int SupplyCost = 0;
  int GeneratedAmount = 0;
};

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain
