/*
 * Binds the registration bonus's configs, country table, user record, service, model and proxy to
 * the container.
 */
#include "profile/registration/RegistrationBonusInstaller.h"

#include "profile/registration/CountryInfoManager.h"
#include "profile/registration/RegistrationBonusProxy.h"
#include "profile/registration/RegistrationBonusService.h"

using CV::Framework::UserConfig::ObjectBased::Config::ObjectUserConfig;

namespace CV::Framework::RegistrationBonus {

void BindRegistrationBonus(Container& container) {
  container.Bind<FTRBConfig>();
  container.Bind<RegistrationBonusConfig>();
  // Bound by its two interfaces only, so users ask for ICountryInfoManager and not for the class.
  // IInitializable has to stay in the list, as Initialize is what loads the table.
  container.Bind<CountryInfoManager>().Only<ICountryInfoManager, IInitializable>().NonLazy();
  // Made at start: it must exist before the server sends the player's records, which fill it.
  container.Bind<ObjectUserConfig<Plumtide::Services::ProfileScreen::RegistrationBonus::RegistrationBonusUserConfig>>()
      .NonLazy();
  container.Bind<PtdRegistrationBonusService>().NonLazy();
  container.Bind<PTDRegistrationBonusServiceModel>().NonLazy();
  container.Bind<RegistrationBonusProxy>().NonLazy();
}

}  // namespace CV::Framework::RegistrationBonus
