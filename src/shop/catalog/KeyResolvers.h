#pragma once

#include "shop/catalog/EntityFactory.h"

namespace Plumtide::Scenes::Clubhouse::UI::Shop::Localization {

/// A node's keys are their ids in decimal; whoever shows the node builds the text's key from that.
template <class TResolver>
class DecimalKeyResolver final : public TResolver {
 public:
  DESCRIBE_BASES(DecimalKeyResolver, TResolver)

  std::string Resolve(const CV::Framework::Shop::Data::Entities::ShopEntity&, std::int64_t keyId) const override {
    return std::to_string(keyId);
  }
};

using PTDNameKeyResolver = DecimalKeyResolver<CV::Framework::Shop::Data::Conversion::INameKeyResolver>;
using PTDDescriptionKeyResolver = DecimalKeyResolver<CV::Framework::Shop::Data::Conversion::IDescriptionKeyResolver>;

}  // namespace Plumtide::Scenes::Clubhouse::UI::Shop::Localization
