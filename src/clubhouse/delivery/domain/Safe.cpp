/*
 * Builds one club item on the first call and returns that same shared object from then on, so a
 * change made by one caller shows to all the others.
 */
#include "clubhouse/delivery/domain/Safe.h"

#include "clubhouse/sections/domain/SectionTypes.h"

namespace Plumtide::Services::Inventory {

const std::shared_ptr<Clubhouse::Catalog::Domain::ClubItemData>& Safe() {
  static const auto safe = [] {
    auto item = std::make_shared<Clubhouse::Catalog::Domain::ClubItemData>();
    item->Id = -1;
    item->AssetName = "Delivery/c_delivery_safe";
    item->SectionType = Clubhouse::SectionTypes::BingoHall;
    item->DisplayNameLocalizationKey = "itemname_c_delivery_vault_00";
    return item;
  }();
  return safe;
}

}  // namespace Plumtide::Services::Inventory
