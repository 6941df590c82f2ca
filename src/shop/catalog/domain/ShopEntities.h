#pragma once

// The nodes of the shop's catalog. A pointer to any node keeps the whole catalog of its time alive, so it stays good
// after the server has sent another.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/rewardwindow/BundleContent.h"
#include "protocol/common/ShopCommands.h"

namespace CV::Framework::Shop {

using Inventory::MerchandiseType;
using RawProduct = Nio::SGameShopProducts::Product;
using Constraint = Nio::SGameShopProducts::Constraint;

enum class ShopLogType { DataConversion, InGameShop, InputData, Purchasing };
DESCRIBE_ENUM(ShopLogType, DataConversion, InGameShop, InputData, Purchasing)

enum class PriceSelectionType { Unknown, Any, First, None };

}  // namespace CV::Framework::Shop

/// The codes of the server's records.
namespace CV::Framework::Shop::Data::Raw {

/// What a raw product is.
namespace ProductType {
inline constexpr int Category = 1;
inline constexpr int Merchandise = 2;
inline constexpr int Price = 3;
inline constexpr int Requirement = 4;
}  // namespace ProductType

/// The types of the root categories. The game's own are in PTDCategoryType.
namespace CategoryType {
inline constexpr int GameShop = 1;
inline constexpr int Stakes = 2;
inline constexpr int Gifts = 3;
inline constexpr int Rewards = 4;
inline constexpr int Achievements = 5;
}  // namespace CategoryType

}  // namespace CV::Framework::Shop::Data::Raw

namespace CV::Framework::Shop::Data::Entities::Types {

/// The external ids of play-money lines.
namespace PlayMoneyType {
inline constexpr int Coins = 2;
inline constexpr int Energy = 5;
inline constexpr int Gems = 6;
inline constexpr int Tokens = 7;
inline constexpr int Stamp = 8;
inline constexpr int Booklet = 9;
}  // namespace PlayMoneyType

}  // namespace CV::Framework::Shop::Data::Entities::Types

namespace CV::Framework::Shop::Data::Entities {

class ShopGraph;

template <class T>
using EntityList = std::vector<std::shared_ptr<T>>;

class ShopEntity {
 public:
  virtual ~ShopEntity() = default;

  /// A node may have several parents, and may be its own ancestor.
  EntityList<ShopEntity> Children() const { return Share(_children); }
  EntityList<ShopEntity> Parents() const { return Share(_parents); }
  /// The name of its class.
  virtual std::string_view Kind() const = 0;

  std::int64_t Id = 0;

 private:
  friend class ShopGraph;

  EntityList<ShopEntity> Share(const std::vector<ShopEntity*>& entities) const;

  std::weak_ptr<ShopGraph> _graph;
  std::vector<ShopEntity*> _children;
  std::vector<ShopEntity*> _parents;
};

/// A node that has a place in a list, and may be meant for some players only.
class ConstrainableEntity : public ShopEntity {
 public:
  int SortWeight = 0;
  std::vector<Constraint> Constraints;
};

struct Tag {
  int Type = 0;
  std::string Value;
  int SortWeight = 0;
};

/// A node that is shown to the player.
class VisualEntity : public ConstrainableEntity {
 public:
  std::string NameKey;
  std::string DescriptionKey;
  std::int64_t IconId = 0;
  std::int64_t BackgroundId = 0;
  int ViewType = 0;
  int AssetBundleId = 0;
  /// By sort weight.
  std::vector<Tag> Tags;
};

/// An amount of something.
class LineEntity : public ConstrainableEntity, public Inventory::BundleContentItem {
 public:
  std::int64_t OriginalAmount = 0;
};

/// What a bundle gives, or what a price takes.
class Item final : public LineEntity {
 public:
  std::string_view Kind() const override { return "Item"; }
};

/// A condition of a price. Buying does not check it.
class Requirement final : public LineEntity {
 public:
  std::string_view Kind() const override { return "Requirement"; }
};

// The lists of the following classes are in order of sort weight, and then in the server's order.

class Price final : public ConstrainableEntity {
 public:
  std::string_view Kind() const override { return "Price"; }
  EntityList<Item> Items() const;
  EntityList<Requirement> Requirements() const;
};

class Bundle final : public VisualEntity {
 public:
  std::string_view Kind() const override { return "Bundle"; }
  /// Its own, and those of the bundles within it.
  EntityList<Item> Items() const;
  /// Without those that would take less than nothing of something.
  EntityList<Price> Prices() const;
  /// A copy of the items, as reward windows take it.
  Inventory::BundleContent Content() const;

  std::optional<Nio::SGameShopProducts::PurchaseLimit> PurchaseLimit;
  std::optional<Nio::SGameShopProducts::Lifetime> Lifetime;
};

class Category final : public VisualEntity {
 public:
  std::string_view Kind() const override { return "Category"; }
  EntityList<Bundle> Bundles() const;
  EntityList<Category> Subcategories() const;

  int Type = 0;
};

class Root final : public ShopEntity {
 public:
  Root() { Id = -1; }

  std::string_view Kind() const override { return "Root"; }
  /// In the server's order, whatever their weights.
  EntityList<Category> Categories() const;
};

class UnknownProduct final : public ShopEntity {
 public:
  std::string_view Kind() const override { return "UnknownProduct"; }
};

/// The first line of that type, or null.
template <class TLine>
std::shared_ptr<TLine> FirstOfType(const EntityList<TLine>& lines, MerchandiseType type) {
  for (const auto& line : lines) {
    if (line->Type == type) return line;
  }
  return nullptr;
}

}  // namespace CV::Framework::Shop::Data::Entities
