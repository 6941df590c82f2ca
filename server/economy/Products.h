#pragma once

#include <map>

#include "protocol/common/ShopCommands.h"
#include "server/core/Account.h"
#include "server/core/World.h"

namespace Plumtide::Server {

/// Something that can be bought or given, as the shop's tree names it.
struct Bundle {
  std::int64_t PriceId() const;
  bool IsForSale() const { return !Price.empty() || !StoreProduct.empty(); }

  std::int64_t Id = 0;
  Amounts Gives;
  /// The id of the piece of furniture in it, if any.
  int Item = 0;
  Amounts Price;
  /// Set if it is paid with real money.
  std::string StoreProduct;
  int Cents = 0;
  int Level = 0;
  /// The id of the utility item that makes it, which must stand in the clubhouse.
  int MadeBy = 0;
  std::string Tag;
  /// Sold once to each player.
  bool Once = false;
  int SaleTag = 0;
  std::string SaleText;
  int SaleDays = 0;
  int NameKey = 0;
  int IconId = 0;
  /// Whether the buy command serves it. Sections and the tutorial's trade have commands of their own.
  bool InShop = false;
};

/// The world's offers and rewards as the tree of products that the client reads. Ids follow from what a product is,
/// so those in stored mails still hold after the world has grown.
class Products {
 public:
  using Product = Nio::SGameShopProducts::Product;
  static constexpr std::int64_t FriendGiftsCategory = 30100;

  explicit Products(const World& world);

  static std::int64_t CatalogBundle(int itemId) { return 1'000'000 + itemId; }
  static std::int64_t UtilityBundle(int itemId) { return 2'000'000 + itemId; }
  static std::int64_t SectionBundle(int sectionType) { return 3'000'000 + sectionType; }
  static std::int64_t ShopBundle(int nameKey) { return 4'000'000 + nameKey; }
  static std::int64_t LevelBundle(int level) { return 5'000'000 + level; }
  static std::int64_t FriendshipBundle(int level) { return 6'000'000 + level; }
  static std::int64_t GiftBundle(int place) { return 7'000'000 + place; }
  static constexpr std::int64_t RegistrationGiftBundle = 7'500'000;
  /// Of a letter's reward, by the letter's place in the world's list.
  static std::int64_t LetterBundle(int place) { return 7'600'000 + place; }
  static std::int64_t TutorialBundle(int place) { return 8'000'000 + place; }
  static std::int64_t MissionBundle(int templateId) { return 9'000'000 + templateId; }
  /// 0 is the price when the list has none for the day's count of re-rolls.
  static std::int64_t MissionPriceBundle(int place) { return 9'500'000 + place; }

  // Null if there is none.
  const Bundle* FindBundle(std::int64_t id) const { return Find(_bundles, id); }
  const Bundle* Tagged(std::string_view tag) const;
  const Bundle* SoldAs(std::string_view storeProduct) const;
  /// Furniture of the catalog, which each player buys once.
  static bool IsCatalogItem(const Bundle& bundle) {
    return bundle.Item != 0 && bundle.Id == CatalogBundle(bundle.Item);
  }

  Nio::SGameShopProducts TreeFor(const Account& player) const;
  /// With the purchases that this player has left.
  Product ProductFor(const Account& player, std::int64_t id) const;
  /// The bundles whose sale has begun again since that moment, in Unix seconds.
  std::vector<std::int64_t> SalesRenewedSince(std::int64_t since) const;

 private:
  Product& Add(std::int64_t parent, std::int64_t id, int type, int subtype);
  Product& AddCategory(std::int64_t parent, std::int64_t id, int type);
  Bundle BundleOf(std::int64_t id, const Offer& offer) const;
  void AddBundle(std::int64_t category, const Bundle& bundle, bool hasPrice);
  void AddLine(std::int64_t parent, int type, int merchandise, std::int64_t externalId, std::int64_t amount);
  void AddAmounts(std::int64_t parent, const Amounts& amounts);

  void AddCatalog();
  void AddShop();
  void AddSections();
  void AddRewards();
  void AddMissions();

  const World& _world;
  std::map<std::int64_t, Product> _products;
  std::map<std::int64_t, Bundle> _bundles;
  std::vector<std::int64_t> _roots;
};

}  // namespace Plumtide::Server
