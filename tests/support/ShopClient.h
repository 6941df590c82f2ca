#pragma once

#include "framework/core/clearable/ClearableManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "platform/container/Container.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PTDProfileModel.h"
#include "shop/ShopInstaller.h"

namespace Testing {

/// The shop's real client and its handlers, with the saved data, the sign-in and the player's level and profile that
/// it reads.
inline void BindTheShopClient(Platform::Container& services) {
  CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller::InstallBindings(services);
  services.Bind<CV::Framework::Clearable::ClearableManager>().NonLazy();
  services.Bind<CV::Framework::SharedModels::Login::SharedLoginModel>();
  services.Bind<Plumtide::Profile::PTDLevelStrategy>();
  services.Bind<Plumtide::Profile::PTDProfileModel>();
  Plumtide::Services::Shop::PtdShopInstaller::InstallBindings(services);
  CV::Framework::Shop::BindShopHandlers(services);
}

}  // namespace Testing
