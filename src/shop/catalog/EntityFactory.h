#pragma once

#include "platform/container/Inject.h"
#include "shop/catalog/domain/ShopEntities.h"

namespace CV::Framework::Shop::Data::Conversion {

using Entities::ShopEntity;

class ILocalizationKeyResolver {
 public:
  virtual ~ILocalizationKeyResolver() = default;
  virtual std::string Resolve(const ShopEntity& entity, std::int64_t keyId) const = 0;
};

class INameKeyResolver : public ILocalizationKeyResolver {};
class IDescriptionKeyResolver : public ILocalizationKeyResolver {};

/// Makes the catalog's nodes from the server's records.
class EntityFactory final : public Object {
 public:
  static constexpr MerchandiseType MaxMerchandiseType = Enumerators<MerchandiseType>.back().Value;

  /// A record of no known kind is logged, and becomes an UnknownProduct.
  std::unique_ptr<ShopEntity> CreateShopEntity(const RawProduct& product) const;
  /// Throws `std::invalid_argument` for a node that has no data of its own.
  void UpdateEntity(ShopEntity& entity, const RawProduct& product) const;

 private:
  template <class T>
  std::unique_ptr<ShopEntity> Create(const RawProduct& product) const;
  void FillLooks(Entities::VisualEntity& entity, const Nio::ProductInfo& info) const;

  InjectOptional<INameKeyResolver> _nameKeyResolver;
  InjectOptional<IDescriptionKeyResolver> _descriptionKeyResolver;
};

}  // namespace CV::Framework::Shop::Data::Conversion
