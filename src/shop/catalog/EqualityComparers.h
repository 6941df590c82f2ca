#pragma once

#include <cstdint>

#include "shop/catalog/domain/ShopEntities.h"

/// Compares the server's records by value. Tags take no part, nor does the order of children and constraints.
namespace CV::Framework::Shop::Data::Conversion::EqualityComparers {

bool Equals(const Constraint& a, const Constraint& b);
bool Equals(const Nio::SGameShopProducts::Lifetime& a, const Nio::SGameShopProducts::Lifetime& b);
bool Equals(const Nio::SGameShopProducts::PurchaseLimit& a, const Nio::SGameShopProducts::PurchaseLimit& b);
bool Equals(const Nio::ProductInfo& a, const Nio::ProductInfo& b);
bool Equals(const RawProduct& a, const RawProduct& b);

std::uint32_t GetHashCode(const Constraint& constraint);
std::uint32_t GetHashCode(const Nio::SGameShopProducts::Lifetime& lifetime);
std::uint32_t GetHashCode(const Nio::SGameShopProducts::PurchaseLimit& limit);
std::uint32_t GetHashCode(const Nio::ProductInfo& info);
std::uint32_t GetHashCode(const RawProduct& product);

}  // namespace CV::Framework::Shop::Data::Conversion::EqualityComparers
