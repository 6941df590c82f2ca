#include "profile/registration/RegistrationBonusInstaller.h"

#include "profile/registration/CountryInfoManager.h"
#include "profile/registration/RegistrationBonusProxy.h"
#include "profile/registration/RegistrationBonusService.h"

namespace CV::Framework::RegistrationBonus {

void InstallRegistrationBonus(Container& container) {
  container.Bind<FTRBConfig>();
  container.Bind<RegistrationBonusConfig>();
  container.Bind<PTDRegistrationBonusServiceModel>().NonLazy();
  container.Bind<PtdRegistrationBonusService>().NonLazy();
  container.Bind<RegistrationBonusProxy>().NonLazy();
  container.Bind<RegistrationBonusUserConfigObject>().NonLazy();
  container.Bind<CountryInfoManager>().NonLazy();
}

}  // namespace CV::Framework::RegistrationBonus
