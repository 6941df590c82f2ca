#pragma once

namespace CV::Framework::Shop {

/// What the shop model is set up with.
class IShopConfig {
 public:
  virtual ~IShopConfig() = default;
  /// The type of the category that the shop window shows.
  virtual int InGameShopCategoryType() const = 0;
};

}  // namespace CV::Framework::Shop
