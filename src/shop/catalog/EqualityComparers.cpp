/*
 * Compares and hashes server records through one shared step: KeyOf reduces a record to tuples,
 * optionals and sorted vectors, which Equals compares and HashOf folds into 32 bits. Since both
 * sides use the same key, equal records always have equal hashes. A field added to KeyOf therefore
 * counts in both, and one left out counts in neither.
 */
#include "shop/catalog/EqualityComparers.h"

#include <algorithm>
#include <tuple>

namespace CV::Framework::Shop::Data::Conversion::EqualityComparers {
namespace {

using Period = Nio::SGameShopProducts::Lifetime;
using Limit = Nio::SGameShopProducts::PurchaseLimit;

// A record's key holds what is compared, in a form that compares and hashes by itself.

std::int64_t KeyOf(std::int64_t id) { return id; }
auto KeyOf(const Constraint& constraint) { return std::tuple(constraint.type, constraint.min, constraint.max); }
auto KeyOf(const Period& lifetime) { return std::tuple(lifetime.startDate, lifetime.endDate); }
auto KeyOf(const Limit& limit) {
  return std::tuple(limit.type, limit.period, limit.value, limit.maxValue, limit.resetDate);
}

auto KeyOf(const Nio::ProductInfo& info) {
  return std::tuple(info.name, info.description, info.icon, info.background, info.assetBundleId, info.viewType,
                    info.type, info.subtype, info.externalProductId, info.value, info.originalValue,
                    info.priceSelectionType, info.sortWeight);
}

// Keeps absence apart from content: a product without a limit differs from one whose limit is all
// zeros.
template <class T>
auto KeyOf(const std::optional<T>& record) {
  return record ? std::optional(KeyOf(*record)) : std::nullopt;
}

// Sorting makes the order irrelevant, so children 3, 1 equal 1, 3. Repeats still count: 1, 1
// differs from 1. A null list differs from an empty one, although both hash to 0.
template <class T>
auto SortedKeys(const Nio::List<T>& list) {
  std::vector<decltype(KeyOf(T()))> keys;
  for (const T& element : Nio::OrEmpty(list)) keys.push_back(KeyOf(element));
  std::ranges::sort(keys);
  return list ? std::optional(keys) : std::nullopt;
}

auto KeyOf(const RawProduct& product) {
  return std::tuple(product.id, KeyOf(product.info), SortedKeys(product.children), KeyOf(product.purchaseLimit),
                    KeyOf(product.lifetime), SortedKeys(product.constraint));
}

// Folds a key recursively, and the order of the fields matters: the tuple (1, 2) gives 1, then 397
// ^ 2 = 399, while (2, 1) gives 795. Overflow wraps, as the arithmetic is unsigned.
template <class T>
std::uint32_t HashOf(const T& key) {
  std::uint32_t hash = 0;
  const auto add = [&hash](const auto& part) { hash = (hash * 397) ^ HashOf(part); };
  // The order of the branches matters. A vector is a class too, so ranges must be caught before
  // the tuple branch, where std::apply would not compile for them.
  if constexpr (requires { key.has_value(); }) {
    if (key) add(*key);
  } else if constexpr (std::ranges::range<T>) {
    std::ranges::for_each(key, add);
  } else if constexpr (std::is_class_v<T>) {
    std::apply([&](const auto&... parts) { (add(parts), ...); }, key);
  } else {
    // A 64-bit id keeps only its low 32 bits, so different records may share a hash, and only
    // Equals can settle whether they match.
    hash = static_cast<std::uint32_t>(key);
  }
  return hash;
}

}  // namespace

bool Equals(const Constraint& a, const Constraint& b) { return KeyOf(a) == KeyOf(b); }
bool Equals(const Period& a, const Period& b) { return KeyOf(a) == KeyOf(b); }
bool Equals(const Limit& a, const Limit& b) { return KeyOf(a) == KeyOf(b); }
bool Equals(const Nio::ProductInfo& a, const Nio::ProductInfo& b) { return KeyOf(a) == KeyOf(b); }
bool Equals(const RawProduct& a, const RawProduct& b) { return KeyOf(a) == KeyOf(b); }

std::uint32_t GetHashCode(const Constraint& constraint) { return HashOf(KeyOf(constraint)); }
std::uint32_t GetHashCode(const Period& lifetime) { return HashOf(KeyOf(lifetime)); }
std::uint32_t GetHashCode(const Limit& limit) { return HashOf(KeyOf(limit)); }
std::uint32_t GetHashCode(const Nio::ProductInfo& info) { return HashOf(KeyOf(info)); }
std::uint32_t GetHashCode(const RawProduct& product) { return HashOf(KeyOf(product)); }

}  // namespace CV::Framework::Shop::Data::Conversion::EqualityComparers
