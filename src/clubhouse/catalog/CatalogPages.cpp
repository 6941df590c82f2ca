/*
 * Splits a collection's items, in order, into pages of configured sizes. LayOutPages asks
 * ChoosePageSize for a size per page until no items are left; the page's index times the low bits
 * of the collection's id picks among the sizes that fit, so the same input gives the same pages
 * each time.
 */
#include "clubhouse/catalog/CatalogPages.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;

namespace Plumtide::Services::Clubhouse::Catalog::Proxy {
namespace {

std::uint32_t LowBitsOfId(const CatalogCollectionEntity& collection) {
  return static_cast<std::uint32_t>(collection.CollectionCollectionData.Id);
}

int ChoosePageSize(std::vector<int> sizes, int itemsLeft, std::int32_t shift) {
  const int fallback = sizes.front();
  // A size stays if it takes exactly what is left or leaves at least two items. With 7 left, 4
  // stays (3 remain), while 6 goes (1 remains) and 8 goes (too large).
  std::erase_if(sizes, [itemsLeft](int size) { return itemsLeft - size <= 1 && size != itemsLeft; });
  // With 1 left, sizes 4 and 6 both go, and the first configured size, 4, gives a page with three
  // empty places. The shift can be negative, hence abs.
  return sizes.empty() ? fallback : sizes[std::abs(shift % std::ssize(sizes))];
}

}  // namespace

int CatalogPageData::VariationIndex() const {
  // Unsigned, so that a large id wraps round instead of overflowing; the result can be negative.
  return static_cast<int>(static_cast<std::uint32_t>(PageIndex) + LowBitsOfId(*Collection));
}

std::vector<std::shared_ptr<CatalogPageData>> LayOutPages(const CatalogCollectionPtr& collection,
                                                          const std::vector<int>& pageSizes) {
  if (pageSizes.empty() || std::ranges::min(pageSizes) <= 0) {
    throw std::invalid_argument("A catalog section needs page sizes, and positive ones");
  }
  std::vector<std::shared_ptr<CatalogPageData>> pages;
  const std::vector<CatalogItemPtr>& items = collection->CatalogItemEntities;
  for (auto next = items.begin(); next != items.end();) {
    const int index = static_cast<int>(pages.size());
    const int left = static_cast<int>(items.end() - next);
    // With 10 items, sizes 4 and 6 and low id bits of 1, page 0 has shift 0 and takes 4, then page
    // 1 has shift 1 and takes the last 6.
    const int size = ChoosePageSize(pageSizes, left, static_cast<std::int32_t>(index * LowBitsOfId(*collection)));
    const int used = std::min(size, left);

    std::vector<CatalogItemPtr> places(next, next + used);
    places.resize(size);
    next += used;
    pages.push_back(std::make_shared<CatalogPageData>(CatalogPageData{.Collection = collection,
                                                                      .ShowHeader = index == 0,
                                                                      .PageIndex = index,
                                                                      .Items = std::move(places),
                                                                      .UsedItemCount = used}));
  }
  return pages;
}

}  // namespace Plumtide::Services::Clubhouse::Catalog::Proxy
