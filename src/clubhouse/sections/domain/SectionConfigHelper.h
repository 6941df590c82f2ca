#pragma once

#include "clubhouse/sections/domain/PtdSectionEntity.h"

namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Customization {
class CustomizationManager;
}
namespace CV::Framework::Shop {
class IShopModel;
}

/// Builds the sections from the customization config, the club items, and the shop's prices and levels.
namespace Plumtide::Services::Clubhouse::SectionConfigHelper {

/// The sections of the process, which every scene shares. Building again updates them in place, and removes none.
std::shared_ptr<const SectionMap> GetConfigs(const CV::Framework::Shop::IShopModel& shopModel,
                                             const CV::Framework::Customization::CustomizationManager& customization,
                                             IInventoryService& inventoryService,
                                             const CV::Framework::SharedModels::User::IUserModel& userModel);

/// For a log-out: the next login gets new section objects.
void ClearAll();

}  // namespace Plumtide::Services::Clubhouse::SectionConfigHelper
