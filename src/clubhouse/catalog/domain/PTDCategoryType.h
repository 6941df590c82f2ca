#pragma once

/// The types of the game's own categories, which lie below the root categories.
namespace Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType {

inline constexpr int Catalog = 10100;
inline constexpr int Shop = 10200;
inline constexpr int SectionUnlocking = 20100;
inline constexpr int UtilityItems = 10300;

// The sections of the catalog.
inline constexpr int Collection = 10101;
inline constexpr int ShopCollection = 10102;
/// Items that are won in rounds, not bought.
inline constexpr int PrizePool = 10103;
inline constexpr int IgnoredCollection = 10104;
inline constexpr int MansionCollection = 10105;
inline constexpr int MansionShop = 10106;
inline constexpr int PetHotelCollection = 10107;
inline constexpr int PetHotelShop = 10108;

}  // namespace Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType
