/*
 * Turns the world's offers and rewards into the product tree that the client reads, and keeps a
 * plain Bundle beside each sellable or givable node for the server's own use. The constructor does
 * all the building; the public methods only read. Nodes lie in one flat map by id and name their
 * children by id, so a parent must be added before anything below it: category, bundle, price,
 * then the lines of the price. What differs by player or by time is filled in on a copy when a
 * product is asked for.
 */
#include "server/economy/Products.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

// These numbers go to the client as a node's type, and those of MerchandiseType as its subtype.
// Names without a number count on from the one before, so Price is 3 and CollectableComponent is
// 5; a new name in the middle would shift the rest.
enum ProductType { Category = 1, Merchandise, Price, Requirement };
enum MerchandiseType { Container = 1, PlayMoney, RealMoney, GameItem, CollectableComponent, NpcFriendshipExp = 17 };

// A category's id is its type, unless several share one.
enum CategoryType : int {
  // Not a product: it tells Add to put the node among the roots.
  NoParent = 0,
  GameShopRoot = 1,
  StakesRoot = 2,
  GiftsRoot = 3,
  RewardsRoot = 4,
  Catalog = 10100,
  InGameShop = 10200,
  UtilityItems = 10300,
  Promotions = 10400,
  SectionUnlocking = 20100,
  LevelGifts = 40100,
  MissionRewards = 40200,
  MissionPrices = 40300,
};
constexpr std::int64_t FirstCollectionId = 200'000;
constexpr std::int64_t FirstShopTabId = 300'000;

constexpr int TutorialTag = 80000;
constexpr std::int16_t ClientStore = 2;
/// The ids of a product's lines are its own with two more digits.
constexpr std::int64_t LinesPerProduct = 100;

// Without either level the product gets no constraint at all. A maximum of 0 means no upper end
// and is sent as the largest 32-bit number, so level 5 alone reads as 5 and up.
void RequireLevel(Products::Product& product, int level, int maxLevel = 0) {
  if (level > 0 || maxLevel > 0)
    product.constraint = {{SGameShopProducts::Constraint{
        ConstraintType::level, level, maxLevel > 0 ? maxLevel : std::numeric_limits<std::int32_t>::max()}}};
}

constexpr std::int64_t Day = 24 * 60 * 60;

// The map is ordered by id, so of several matches the one with the lowest id wins. Null if none
// matches.
template <class Matches>
const Bundle* FirstOf(const std::map<std::int64_t, Bundle>& bundles, Matches matches) {
  for (const auto& [id, bundle] : bundles) {
    if (matches(bundle)) return &bundle;
  }
  return nullptr;
}

}  // namespace

std::int64_t Bundle::PriceId() const { return Id * LinesPerProduct + LinesPerProduct - 1; }

// The roots come first because the steps after them hang their categories below these. The world
// is kept by reference and must outlive this object.
Products::Products(const World& world) : _world(world) {
  for (const int root : {GameShopRoot, StakesRoot, GiftsRoot, RewardsRoot}) AddCategory(NoParent, root, root);
  AddCatalog();
  AddShop();
  AddSections();
  AddRewards();
  AddMissions();
}

void Products::AddCatalog() {
  AddCategory(GameShopRoot, Catalog, Catalog);
  for (const CatalogCategory& category : _world.Catalog) {
    AddCategory(Catalog, category.Type, category.Type);
    // Each category has a thousand ids for its collections, and the counter is raised before use.
    // Type 10103 starts from 203000, so its first collection is 203001.
    std::int64_t collectionId = FirstCollectionId + (category.Type - Catalog) * 1000;
    for (const CollectionInfo& collection : category.Collections) {
      RequireLevel(AddCategory(category.Type, ++collectionId, 0), collection.Level);
      for (const Offer& offer : collection.Items) {
        const int item = _world.Item(offer.Item).Id;
        // The bundle's id comes from the item, so the same piece in two collections stops the
        // construction with an error. Every field must be set before AddBundle, which stores a
        // copy.
        Bundle bundle = BundleOf(CatalogBundle(item), offer);
        bundle.Item = item;
        bundle.Level = collection.Level;
        bundle.InShop = true;
        // The client wants a price even of what can only be won.
        AddBundle(collectionId, bundle, true);
        // Furniture that can only be won has a price node without lines and no purchase limit.
        if (bundle.IsForSale())
          _products[bundle.Id].purchaseLimit = {.type = PurchaseLimitType::personal, .maxValue = 1};
      }
    }
  }
}

void Products::AddShop() {
  AddCategory(GameShopRoot, InGameShop, InGameShop);
  for (const ShopTab& tab : _world.Shop) {
    Product& category = AddCategory(InGameShop, FirstShopTabId + tab.NameKey, 0);
    category.info.name = tab.NameKey;
    RequireLevel(category, tab.Level, tab.MaxLevel);
    for (const Offer& offer : tab.Bundles) {
      // Shop tabs and promotions both build their ids from the name key, so a key must be unique
      // across the two.
      Bundle bundle = BundleOf(ShopBundle(offer.NameKey), offer);
      bundle.InShop = true;
      bundle.Level = offer.Level;
      bundle.Once = offer.Limit == 1;
      if (!offer.Item.empty()) bundle.Item = _world.Item(offer.Item).Id;
      AddBundle(FirstShopTabId + tab.NameKey, bundle, true);
      // AddBundle has just made this entry, so the lookup finds it and adds nothing new.
      Product& product = _products[bundle.Id];
      RequireLevel(product, bundle.Level);
      if (bundle.Once) product.purchaseLimit = {.type = PurchaseLimitType::personal, .maxValue = 1};
      if (bundle.SaleTag != 0) product.info.tags = {{Tag{bundle.SaleTag, bundle.SaleText}}};
    }
  }

  // Sold only through the promotions that offer them.
  AddCategory(GameShopRoot, Promotions, Promotions);
  // No level is set here: whether a player may buy one of these is decided by Promotions::MaySell.
  for (const PromotionInfo& promotion : _world.Promotions) {
    Bundle bundle = BundleOf(ShopBundle(promotion.Bundle.NameKey), promotion.Bundle);
    bundle.InShop = true;
    AddBundle(Promotions, bundle, true);
  }

  AddCategory(GameShopRoot, UtilityItems, UtilityItems);
  for (const Offer& offer : _world.Utilities) {
    const int item = _world.Item(offer.Item).Id;
    Bundle bundle = BundleOf(UtilityBundle(item), offer);
    // The utility item is what the player must own, not what the bundle holds, so Item stays 0 and
    // the item becomes a requirement below the price.
    bundle.MadeBy = item;
    bundle.InShop = true;
    AddBundle(UtilityItems, bundle, true);
  }
}

void Products::AddSections() {
  AddCategory(StakesRoot, SectionUnlocking, SectionUnlocking);
  for (const SectionInfo& section : _world.Sections) {
    // A section without a price gets no bundle, so FindBundle returns null for it.
    if (section.Price.empty()) continue;
    AddBundle(SectionUnlocking, {.Id = SectionBundle(section.Type), .Price = section.Price, .Level = section.Level},
              true);
    RequireLevel(_products[SectionBundle(section.Type)], section.Level);
  }
}

void Products::AddRewards() {
  AddCategory(GiftsRoot, FriendGiftsCategory, FriendGiftsCategory);
  int place = 0;
  for (const Offer& gift : _world.Social.Gifts)
    AddBundle(FriendGiftsCategory, BundleOf(GiftBundle(++place), gift), false);
  AddBundle(RewardsRoot, BundleOf(RegistrationGiftBundle, _world.Social.RegistrationGift), false);
  place = 0;
  for (const LetterInfo& letter : _world.Social.Letters) {
    // Letters without a reward are counted too. The mailbox derives the bundle from the same
    // place, and skipping some would give letters the wrong rewards.
    ++place;
    if (!letter.Gives.empty()) AddBundle(RewardsRoot, {.Id = LetterBundle(place), .Gives = letter.Gives}, false);
  }

  place = 0;
  // Only steps that cost something get a price node. The place is raised before use, so the first
  // step is 1.
  for (const Offer& step : _world.TutorialBundles)
    AddBundle(RewardsRoot, BundleOf(TutorialBundle(++place), step), !step.Price.empty());

  AddCategory(RewardsRoot, LevelGifts, LevelGifts);
  for (const LevelInfo& level : _world.Levels) AddBundle(LevelGifts, {LevelBundle(level.Level), level.Reward}, false);
  for (const LevelInfo& level : _world.FriendshipLevels)
    AddBundle(LevelGifts, {FriendshipBundle(level.Level), level.Reward}, false);
}

// The friendship with the giver is a line of the giver's id, in hundredths, as the wire counts experience.
void Products::AddMissions() {
  AddCategory(RewardsRoot, MissionRewards, MissionRewards);
  // The giver must be one of the world's Npcs. The friendship becomes a line of the tree only; it
  // is not in the bundle's Gives, so giving those does not raise it.
  for (const MissionTemplateInfo& mission : _world.Missions.Templates) {
    const std::int64_t id = MissionBundle(mission.Id);
    AddBundle(MissionRewards, {.Id = id, .Gives = mission.Reward}, false);
    const NpcInfo& giver = *std::ranges::find(_world.Npcs, mission.Giver, &NpcInfo::Asset);
    if (mission.Friendship > 0)
      AddLine(id, Merchandise, NpcFriendshipExp, giver.Id, std::int64_t{mission.Friendship} * WireExperience);
  }
  AddCategory(RewardsRoot, MissionPrices, MissionPrices);
  // Place 0 holds the default price, and the listed ones follow from 1.
  AddBundle(MissionPrices, {.Id = MissionPriceBundle(0), .Price = _world.Missions.GiveUpDefaultPrice}, true);
  int place = 0;
  for (const Amounts& price : _world.Missions.GiveUpPrices)
    AddBundle(MissionPrices, {.Id = MissionPriceBundle(++place), .Price = price}, true);
}

// A repeated id throws, and so does a parent not yet added. The sort weight is the node's position
// among its siblings, from 1. Every node gets a child list, even an empty one, which adding below
// it relies on. The returned reference stays valid while more products are added, since a std::map
// does not move its entries.
Products::Product& Products::Add(std::int64_t parent, std::int64_t id, int type, int subtype) {
  if (_products.contains(id))
    throw std::runtime_error(fmt::format("the world is faulty: product {} is offered twice", id));
  std::vector<std::int64_t>& siblings = parent == NoParent ? _roots : *_products.at(parent).children;
  siblings.push_back(id);
  return _products[id] = {.id = id,
                          .info = {.type = type, .subtype = subtype, .sortWeight = static_cast<int>(siblings.size())},
                          .children = std::vector<std::int64_t>()};
}

Products::Product& Products::AddCategory(std::int64_t parent, std::int64_t id, int type) {
  return Add(parent, id, Category, type);
}

// Item, Level, MadeBy, Once and InShop are not taken from the offer; the caller sets those that
// apply.
Bundle Products::BundleOf(std::int64_t id, const Offer& offer) const {
  return {.Id = id,
          .Gives = offer.Gives,
          .Price = offer.Price,
          .StoreProduct = offer.StoreProduct,
          .Cents = offer.Cents,
          .Tag = offer.Tag,
          .SaleTag = offer.SaleTag,
          .SaleText = offer.SaleText,
          .SaleDays = offer.SaleDays,
          .NameKey = offer.NameKey,
          .IconId = offer.IconId};
}

// The bundle's own lines go in before its price. With hasPrice the price node is made even if the
// price is empty.
void Products::AddBundle(std::int64_t category, const Bundle& bundle, bool hasPrice) {
  ProductInfo& info = Add(category, bundle.Id, Merchandise, Container).info;
  info.name = bundle.NameKey;
  info.icon = bundle.IconId;
  if (!bundle.Tag.empty()) info.tags = {{Tag{TutorialTag, bundle.Tag}}};
  _bundles[bundle.Id] = bundle;

  if (bundle.Item != 0) AddLine(bundle.Id, Merchandise, GameItem, bundle.Item, 1);
  AddAmounts(bundle.Id, bundle.Gives);
  if (!hasPrice) return;

  Add(bundle.Id, bundle.PriceId(), Price, Container);
  AddAmounts(bundle.PriceId(), bundle.Price);
  // A price tier has the id of its bundle.
  if (!bundle.StoreProduct.empty()) AddLine(bundle.PriceId(), Merchandise, RealMoney, bundle.Id, bundle.Cents);
  if (bundle.MadeBy != 0) AddLine(bundle.PriceId(), Requirement, GameItem, bundle.MadeBy, 1);
}

// The number of children already there gives the last two digits, so lines must be added one after
// another and none removed. The third line of bundle 1000007 is 100000702.
void Products::AddLine(std::int64_t parent, int type, int merchandise, std::int64_t externalId, std::int64_t amount) {
  ProductInfo& info =
      Add(parent, parent * LinesPerProduct + std::ssize(*_products.at(parent).children), type, merchandise).info;
  info.externalProductId = externalId;
  info.value = info.originalValue = amount;
}

void Products::AddAmounts(std::int64_t parent, const Amounts& amounts) {
  for (const auto& [name, count] : amounts) {
    const CurrencyInfo& currency = _world.Currency(name);
    AddLine(parent, Merchandise, currency.IsComponent() ? CollectableComponent : PlayMoney, currency.Id, count);
  }
}

// Most bundles may have no tag, so an empty one is ruled out first; otherwise it would match the
// first untagged bundle.
const Bundle* Products::Tagged(std::string_view tag) const {
  return FirstOf(_bundles, [&](const Bundle& bundle) { return !tag.empty() && bundle.Tag == tag; });
}

const Bundle* Products::SoldAs(std::string_view storeProduct) const {
  return FirstOf(_bundles,
                 [&](const Bundle& bundle) { return !storeProduct.empty() && bundle.StoreProduct == storeProduct; });
}

// Works on a copy, so the shared tree keeps no trace of the player. An id that is not in the tree
// throws.
Products::Product Products::ProductFor(const Account& player, std::int64_t id) const {
  Product product = _products.at(id);
  if (product.purchaseLimit) product.purchaseLimit->value = player.BoughtOnce.contains(id) ? 0 : 1;
  const Bundle* bundle = FindBundle(id);
  if (bundle != nullptr && bundle->SaleDays > 0) {
    const std::int64_t period = bundle->SaleDays * Day;
    // Sales follow each other without a gap, counted from the Unix epoch, so they are the same for
    // all players. With 3 days the period is 259200; at 1000000 the division gives 3, so the sale
    // runs from 777600 to 1036800.
    const std::int64_t end = (Now() / period + 1) * period;
    product.lifetime =
        SGameShopProducts::Lifetime{static_cast<std::int32_t>(end - period), static_cast<std::int32_t>(end)};
  }
  return product;
}

std::vector<std::int64_t> Products::SalesRenewedSince(std::int64_t since) const {
  std::vector<std::int64_t> renewed;
  for (const auto& [id, bundle] : _bundles) {
    const std::int64_t period = bundle.SaleDays * Day;
    // Counts whole periods up to both moments, by the same division as ProductFor. With a period
    // of 259200 and now at 1000000, a since of 770000 gives 3 > 2 and is renewed, while 780000
    // gives 3 > 3 and is not. The test for 0 comes first because bundles without a sale would
    // divide by zero.
    if (period > 0 && Now() / period > since / period) renewed.push_back(id);
  }
  return renewed;
}

SGameShopProducts Products::TreeFor(const Account& player) const {
  SGameShopProducts tree;
  tree.rootCategories.emplace();
  tree.products.emplace();
  tree.realmoneyPrices.emplace();
  // The tree is sent flat: roots in one list, all other nodes in the second, joined by the child
  // ids.
  for (const auto& [id, product] : _products) {
    (std::ranges::count(_roots, id) > 0 ? tree.rootCategories : tree.products)->push_back(ProductFor(player, id));
  }
  // The entry carries the bundle's id, the same that its real-money line names as external
  // product.
  for (const auto& [id, bundle] : _bundles) {
    if (!bundle.StoreProduct.empty()) tree.realmoneyPrices->push_back({id, ClientStore, bundle.StoreProduct});
  }
  return tree;
}

}  // namespace Plumtide::Server
