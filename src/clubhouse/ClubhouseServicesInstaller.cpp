#include "clubhouse/ClubhouseServicesInstaller.h"

#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "clubhouse/inventory/InventoryService.h"
#include "clubhouse/items/ClubItemFactory.h"
#include "clubhouse/rewards/SectionRewardService.h"
#include "clubhouse/sections/ClubhouseService.h"
#include "clubhouse/utility/UtilityItemService.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "platform/container/Container.h"

using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Components::ViewedNewNotificationsData;

namespace Plumtide::Services::Clubhouse {

void InstallClubhouseServices(Container& container) {
  container.Bind<Inventory::InventoryService>();
  container.Bind<SectionRewardServiceModel>();
  container.Bind<SectionRewardService>();
  container.Bind<UtilityItemServiceModel>();
  container.Bind<UtilityItemService>();
  container.Bind<ClubhouseServiceModel>();
  container.Bind<ClubhouseService>();
  container.Bind<ObjectUserConfig<ViewedNewNotificationsData>>().NonLazy();
  container.Bind<Scenes::Generic::Factories::ClubItemFactory>().NonLazy();
}

}  // namespace Plumtide::Services::Clubhouse
