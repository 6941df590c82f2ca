/*
 * Holds the category type that ShopModel::Init looks for, fixed at construction and 0 if none is
 * given.
 */
#pragma once

#include "platform/reflection/Describe.h"
#include "shop/catalog/IShopConfig.h"

namespace CV::Framework::Shop {

class ShopConfig final : public IShopConfig {
 public:
  DESCRIBE_BASES(ShopConfig, IShopConfig)
  explicit ShopConfig(int inGameShopCategoryType = 0) : _inGameShopCategoryType(inGameShopCategoryType) {}
  int InGameShopCategoryType() const override { return _inGameShopCategoryType; }

 private:
  int _inGameShopCategoryType;
};

}  // namespace CV::Framework::Shop
