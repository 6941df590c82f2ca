#include "clubhouse/ClubhouseServicesInstaller.h"

#include "clubhouse/inventory/InventoryService.h"
#include "clubhouse/rewards/SectionRewardService.h"
#include "clubhouse/sections/ClubhouseService.h"
#include "clubhouse/utility/UtilityItemService.h"
#include "platform/container/Container.h"

namespace Plumtide::Services::Clubhouse {

void InstallClubhouseServices(Container& container) {
  container.Bind<Inventory::InventoryService>().NonLazy();
  container.Bind<SectionRewardService>().NonLazy();
  container.Bind<SectionRewardServiceModel>().NonLazy();
  container.Bind<UtilityItemService>().NonLazy();
  container.Bind<UtilityItemServiceModel>().NonLazy();
  container.Bind<ClubhouseService>().NonLazy();
  container.Bind<ClubhouseServiceModel>().NonLazy();
}

}  // namespace Plumtide::Services::Clubhouse
