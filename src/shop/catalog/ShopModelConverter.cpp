/*
 * Builds the catalog's graph from a full list of records and then applies the server's changes to
 * it. Convert must run before Update, since it creates the graph that Update edits in place. The
 * model receives that same graph, so its readers see each change at once. Ids that cannot be found
 * are logged and skipped, and the rest of the work goes on.
 */
#include "shop/catalog/ShopModelConverter.h"

#include "framework/core/logging/CVLog.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/IShopModel.h"

using CV::Framework::Shop::Data::Entities::EntityList;
using CV::Framework::Shop::Data::Entities::ShopEntity;
using CV::Framework::Shop::Data::Entities::ShopGraph;

namespace CV::Framework::Shop::Data::Conversion {

void ShopModelConverter::Convert(const std::vector<RawProduct>& rootCategories,
                                 const std::vector<RawProduct>& products) {
  if (rootCategories.empty()) CVLog::LogWarning(ShopLogType::DataConversion, "root categories is null or empty");
  if (products.empty()) CVLog::LogWarning(ShopLogType::DataConversion, "products is null or empty");
  // Points into the two arguments, so it must not outlive this call. If an id stands in both
  // lists, the record from `products` wins, as it is written last.
  Products byId;
  for (const RawProduct& category : rootCategories) byId[category.id] = &category;
  for (const RawProduct& product : products) byId[product.id] = &product;
  _missing.clear();
  LogNegativePrices(products, byId);

  // A fresh graph replaces the old one, and nodes of the old one that are still held stay
  // unchanged. Only records that can be reached from a root category become nodes.
  _graph = ShopGraph::Create();
  for (const RawProduct& category : rootCategories) AddBelow(*_graph->GetRoot(), category.id, byId);
  _shopModel->Init(_graph);
}

void ShopModelConverter::AddBelow(ShopEntity& parent, std::int64_t id, const Products& products) {
  // A stack of its own, since the server decides how deep the catalog is.
  std::vector<std::pair<ShopEntity*, std::int64_t>> links{{&parent, id}};
  while (!links.empty()) {
    // Copied out, not referenced, because the pop and the pushes below would invalidate a
    // reference into the vector.
    const auto [above, next] = links.back();
    links.pop_back();
    // A node that exists is linked but not entered again. Bundle 7 under categories 1 and 2 is
    // thus created once and linked twice, and a cycle in the server's data comes to an end.
    if (const auto known = _graph->Find(next)) {
      ShopGraph::Link(*above, *known);
    } else if (const auto product = products.find(next); product != products.end()) {
      ShopEntity& entity = _graph->Add(_entityFactory->CreateShopEntity(*product->second));
      ShopGraph::Link(*above, entity);
      const auto& children = Nio::OrEmpty(product->second->children);
      // Pushed backwards because the stack pops from its end: children 4, 5, 6 go in as 6, 5, 4
      // and are linked as 4, 5, 6.
      for (auto child = children.rbegin(); child != children.rend(); ++child) links.emplace_back(&entity, *child);
    } else {
      LogMissing(next);
    }
  }
}

// The order of the steps matters. Removing first lets an id that is both removed and added start
// again as a new node, and adding before updating lets an updated product name a new one as its
// child.
void ShopModelConverter::Update(const std::vector<RawProduct>& addedProducts,
                                const std::vector<RawProduct>& updatedProducts,
                                const std::vector<std::int64_t>& removedProductIds) {
  _missing.clear();
  for (const std::int64_t id : removedProductIds) {
    if (const auto entity = FindOrLog(id)) _graph->Remove(*entity);
  }
  AddProducts(addedProducts);
  for (const RawProduct& product : updatedProducts) UpdateProduct(product);
  // Knows only the records of this change, so a price whose lines did not come along is not
  // checked against them.
  Products lines;
  for (const auto* changes : {&addedProducts, &updatedProducts}) {
    for (const RawProduct& product : *changes) lines[product.id] = &product;
  }
  LogNegativePrices(addedProducts, lines);
  LogNegativePrices(updatedProducts, lines);
}

void ShopModelConverter::AddProducts(const std::vector<RawProduct>& products) {
  // They may be each other's children, so all must exist before any is linked.
  std::vector<std::pair<ShopEntity*, const RawProduct*>> added;
  for (const RawProduct& product : products) {
    // Add registers each id at once, so this also catches a repeat within the same list. The first
    // one stands, and the children of the second are ignored.
    if (_graph->Find(product.id)) {
      CVLog::LogError(ShopLogType::DataConversion, "The product {0} is added twice", product.id);
    } else {
      added.emplace_back(&_graph->Add(_entityFactory->CreateShopEntity(product)), &product);
    }
  }
  for (const auto& [entity, product] : added) SyncChildren(*entity, *product);
}

void ShopModelConverter::UpdateProduct(const RawProduct& product) {
  const auto entity = FindOrLog(product.id);
  if (!entity) return;
  try {
    _entityFactory->UpdateEntity(*entity, product);
    SyncChildren(*entity, product);
  } catch (const std::invalid_argument& error) {
    // UpdateEntity throws before it writes, so the node keeps its old data and its children, and
    // the remaining updates still run.
    CVLog::LogException(error);
  }
}

// Changes only the links that differ. With children 1, 2, 3 and a record that lists 2, 3, 4, the
// links to 2 and 3 stay, 4 is linked, and 1 is left over and unlinked. A null list unlinks every
// child.
void ShopModelConverter::SyncChildren(ShopEntity& entity, const RawProduct& product) {
  // A list of its own, so that unlinking below does not disturb the loop over it.
  EntityList<ShopEntity> leaving = entity.Children();
  for (const std::int64_t id : Nio::OrEmpty(product.children)) {
    if (std::erase_if(leaving, [id](const auto& child) { return child->Id == id; }) > 0) continue;
    if (const auto child = FindOrLog(id)) ShopGraph::Link(entity, *child);
  }
  for (const auto& child : leaving) ShopGraph::Unlink(entity, *child);
}

std::shared_ptr<ShopEntity> ShopModelConverter::FindOrLog(std::int64_t id) {
  auto entity = _graph->Find(id);
  if (!entity) LogMissing(id);
  return entity;
}

void ShopModelConverter::LogMissing(std::int64_t id) {
  // A catalog that names one missing id in every bundle says so once.
  if (_missing.insert(id).second) CVLog::LogError(ShopLogType::DataConversion, "There is no product {0}", id);
}

void ShopModelConverter::LogNegativePrices(const std::vector<RawProduct>& products, const Products& lines) const {
  for (const RawProduct& product : products) {
    if (product.info.type != Raw::ProductType::Price) continue;
    for (const std::int64_t id : Nio::OrEmpty(product.children)) {
      const auto line = lines.find(id);
      // Lines that are not in the map, or are not merchandise, are passed over in silence.
      if (line == lines.end() || line->second->info.type != Raw::ProductType::Merchandise) continue;
      if (line->second->info.value >= 0) continue;
      CVLog::LogError(ShopLogType::DataConversion, "The price {0} takes {1} of item {2}, and is not offered",
                      product.id, line->second->info.value, line->second->info.externalProductId);
      // One report per price is enough: lines worth 5, -3 and -2 log only the -3.
      break;
    }
  }
}

}  // namespace CV::Framework::Shop::Data::Conversion
