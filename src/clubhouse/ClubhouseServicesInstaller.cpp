/*
 * Binds the clubhouse's services, each model just ahead of the service it is named for. The
 * sequence of the lines matters for how the services hear of a login, so it must not be shuffled.
 */
#include "clubhouse/ClubhouseServicesInstaller.h"

#include "clubhouse/inventory/InventoryService.h"
#include "clubhouse/items/ClubItemFactory.h"
#include "clubhouse/rewards/SectionRewardService.h"
#include "clubhouse/sections/ClubhouseService.h"
#include "clubhouse/utility/UtilityItemService.h"
#include "platform/container/Container.h"

namespace Plumtide::Services::Clubhouse {

void InstallClubhouseServices(Container& container) {
  container.Bind<Inventory::InventoryService>();
  container.Bind<SectionRewardServiceModel>();
  container.Bind<SectionRewardService>();
  container.Bind<UtilityItemServiceModel>();
  container.Bind<UtilityItemService>();
  container.Bind<ClubhouseServiceModel>();
  container.Bind<ClubhouseService>();
  // The one binding here that is made at once rather than on first request.
  container.Bind<Scenes::Generic::Factories::ClubItemFactory>().NonLazy();
}

}  // namespace Plumtide::Services::Clubhouse
