#include "accounts/legacy/LoginInstaller.h"

#include "accounts/apple/SignInAppleProxy.h"
#include "accounts/facebook/FacebookProxy.h"
#include "accounts/legacy/LoginManager.h"
#include "accounts/login/EncryptedPasswordUpdateHandler.h"
#include "accounts/login/PrivacyAndTerms.h"
#include "accounts/messages/ServerTimeSynchronizer.h"

using CV::Framework::Login::Login2::EncryptedPasswordUpdateHandler;
using CV::Framework::Login::Login2::PrivacyAndTermsProviderDecorator;
using CV::Framework::Login::Login2::WebPrivacyAndTermsProvider;

namespace CV::Framework::Login::Installers {

void LoginInstaller::InstallBindings(Container& container) {
  Facebook::FacebookInstaller::InstallBindings(container);
  SignInApple::SignInAppleInstaller::InstallBindings(container);
  container.Bind<Manager::LoginManager>();
  container.Bind<ServerTimeSynchronizer>();
  container.BindFactory<PrivacyAndTermsProviderDecorator>([](Container& owner) {
    return owner.Create<PrivacyAndTermsProviderDecorator>(owner.Create<WebPrivacyAndTermsProvider>());
  });
  container.Bind<EncryptedPasswordUpdateHandler>();
}

}  // namespace CV::Framework::Login::Installers
