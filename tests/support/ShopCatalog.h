/*
 * Builds a product tree from the leaves up, inside one shop message. Products sit in one flat list
 * and name their children by id, so a line is added before the price, bundle or category that
 * holds it.
 */
#pragma once

#include <algorithm>

#include "shop/catalog/domain/ShopEntities.h"

namespace Testing {

/// Writes the catalog message of a test. Each call gives the id of what it has added.
struct ShopCatalog {
  using Ids = std::vector<std::int64_t>;
  using Kind = CV::Framework::Inventory::MerchandiseType;

  std::int64_t Add(int type, int subtype, Ids children = {}) {
    // Ids are places in the list, counted from 1: with two products there, the next gets 3. The
    // lookup by id relies on this, so products must not be removed or reordered.
    const std::int64_t id = std::ssize(*Message.products) + 1;
    Message.products->push_back({.id = id, .info = {.type = type, .subtype = subtype}, .children = children});
    return id;
  }

  std::int64_t Line(Kind kind, std::int64_t externalId, std::int64_t amount, int weight = 0) {
    const std::int64_t id = Add(2, static_cast<int>(kind));
    (*this)[id].info.externalProductId = externalId;
    (*this)[id].info.value = amount;
    (*this)[id].info.sortWeight = weight;
    return id;
  }

  std::int64_t Requirement(Kind kind, std::int64_t externalId) {
    const std::int64_t id = Line(kind, externalId, 1);
    (*this)[id].info.type = 4;
    return id;
  }

  std::int64_t Price(Ids lines) { return Add(3, 1, std::move(lines)); }
  std::int64_t Bundle(Ids children) { return Add(2, 1, std::move(children)); }
  std::int64_t Category(int type, Ids children) { return Add(1, type, std::move(children)); }

  std::int64_t Root(int type, Ids children) {
    // The root list holds a copy, so a later change through operator[] reaches the product but not
    // its root.
    return Message.rootCategories->emplace_back((*this)[Category(type, std::move(children))]).id;
  }

  CV::Framework::Shop::RawProduct& operator[](std::int64_t id) { return Message.products->at(id - 1); }

  Nio::SGameShopProducts Message = [] {
    Nio::SGameShopProducts empty;
    empty.rootCategories.emplace();
    empty.products.emplace();
    return empty;
  }();
};

}  // namespace Testing
