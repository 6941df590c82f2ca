/*
 * Turns a server record into a catalog node and refreshes an existing node from a newer record.
 * CreateShopEntity picks the class from the record's type and subtype, and Create then fills the
 * node through the same UpdateEntity that later updates use. Children are not linked here; a node
 * leaves the factory with its own data only.
 */
#include "shop/catalog/EntityFactory.h"

#include "framework/core/logging/CVLog.h"

// The factory makes every kind of node.
using namespace CV::Framework::Shop::Data::Entities;

namespace CV::Framework::Shop::Data::Conversion {
namespace {

void FillLine(LineEntity& line, const RawProduct& product) {
  const Nio::ProductInfo& info = product.info;
  line.Type = static_cast<MerchandiseType>(info.subtype);
  // The number comes from the server, so it may lie outside the enum. The log takes the raw
  // subtype, because `line.Type` has been overwritten by then.
  if (line.Type < MerchandiseType::Unknown || line.Type > EntityFactory::MaxMerchandiseType) {
    line.Type = MerchandiseType::Unknown;
    CVLog::LogError(ShopLogType::DataConversion, "Merchandise type not defined {0} in product {1}", info.subtype,
                    product.id);
  }
  line.ExternalItemId = info.externalProductId;
  line.Amount = info.value;
  line.OriginalAmount = info.originalValue;
}

}  // namespace

template <class T>
std::unique_ptr<ShopEntity> EntityFactory::Create(const RawProduct& product) const {
  auto entity = std::make_unique<T>();
  // The id is set before the fill, because the key resolvers are handed the node. UpdateEntity
  // never writes it.
  entity->Id = product.id;
  // UpdateEntity throws for an unsupported node, so an unknown record skips it and still becomes a
  // node with an id.
  if constexpr (!std::same_as<T, UnknownProduct>) UpdateEntity(*entity, product);
  return entity;
}

std::unique_ptr<ShopEntity> EntityFactory::CreateShopEntity(const RawProduct& product) const {
  // The subtype separates a Bundle from an Item; both arrive as merchandise.
  const bool isContainer = product.info.subtype == static_cast<int>(MerchandiseType::Container);
  switch (product.info.type) {
    case Raw::ProductType::Category:
      return Create<Category>(product);
    case Raw::ProductType::Merchandise:
      return isContainer ? Create<Bundle>(product) : Create<Item>(product);
    case Raw::ProductType::Price:
      // The missing mark is only logged, and the record still becomes a Price.
      if (!isContainer) {
        CVLog::LogError(ShopLogType::DataConversion,
                        "Gameshop price with id {0} not marked as container, client doesn't support simple prices",
                        product.id);
      }
      return Create<Price>(product);
    case Raw::ProductType::Requirement:
      return Create<Requirement>(product);
    default:
      CVLog::LogError(ShopLogType::DataConversion,
                      "Unexpected product type in game shop product {{ id: {0}, type: {1}, subtype: {2} }}", product.id,
                      product.info.type, product.info.subtype);
      return Create<UnknownProduct>(product);
  }
}

// What gets filled depends on the class of the node, not on the record's type, so an update can
// never turn a node into another kind.
void EntityFactory::UpdateEntity(ShopEntity& entity, const RawProduct& product) const {
  auto* common = dynamic_cast<ConstrainableEntity*>(&entity);
  // This check comes before the first write, so a node that is refused stays unchanged.
  if (common == nullptr) throw std::invalid_argument(fmt::format("{} entity type is unsupported", entity.Kind()));
  common->SortWeight = product.info.sortWeight;
  // The node may carry constraints from an earlier record; without this they would pile up with
  // each update.
  common->Constraints.clear();
  for (const auto& constraint : Nio::OrEmpty(product.constraint)) {
    if (constraint) common->Constraints.push_back(*constraint);
  }

  // These tests are independent and not a chain, so one node can receive several parts.
  if (auto* visual = dynamic_cast<VisualEntity*>(&entity)) FillLooks(*visual, product.info);
  if (auto* line = dynamic_cast<LineEntity*>(&entity)) FillLine(*line, product);
  if (auto* category = dynamic_cast<Category*>(&entity)) category->Type = product.info.subtype;
  if (auto* bundle = dynamic_cast<Bundle*>(&entity)) {
    bundle->PurchaseLimit = product.purchaseLimit;
    bundle->Lifetime = product.lifetime;
  }
}

void EntityFactory::FillLooks(VisualEntity& entity, const Nio::ProductInfo& info) const {
  // Both resolvers are optional. Without one, the key keeps the value it had.
  if (_nameKeyResolver) entity.NameKey = _nameKeyResolver->Resolve(entity, info.name);
  if (_descriptionKeyResolver) entity.DescriptionKey = _descriptionKeyResolver->Resolve(entity, info.description);
  entity.BackgroundId = info.background;
  entity.IconId = info.icon;
  entity.ViewType = info.viewType;
  entity.AssetBundleId = info.assetBundleId;

  entity.Tags.clear();
  for (const Nio::Tag& tag : Nio::OrEmpty(info.tags)) {
    entity.Tags.push_back({tag.type, Nio::OrEmpty(tag.value), tag.sortWeight});
  }
  // Lighter tags come first, and the stable sort keeps the server's order among equals: weights 2,
  // 1, 2 become 1, the first 2, the second 2.
  std::ranges::stable_sort(entity.Tags, {}, &Tag::SortWeight);
}

}  // namespace CV::Framework::Shop::Data::Conversion
