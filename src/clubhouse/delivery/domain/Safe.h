#pragma once

#include <memory>

#include "ui/bag/ClubItemData.h"

namespace Plumtide::Services::Inventory {

/// The stand-in item that deliveries and prizes show for the vault. It is no part of the inventory.
const std::shared_ptr<Clubhouse::Catalog::Domain::ClubItemData>& Safe();

}  // namespace Plumtide::Services::Inventory
