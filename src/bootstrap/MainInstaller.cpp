/*
 * Binds the services of a whole project and, once started, swaps the loaded scenes for the splash
 * scene. The login's config asset gives the server and the game id, while a subclass names the
 * splash and binds the protocol.
 */
#include "bootstrap/MainInstaller.h"

#include "accounts/legacy/LoginModel.h"
#include "accounts/legacy/fsm/Dispatcher.h"
#include "framework/assets/ResourceManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "net/client/PlatformNetInstaller.h"
#include "net/rest/HttpClientInstaller.h"
#include "net/rest/RestConfig.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;

namespace CV::Framework::SplashScreen::Preloading {

using Login::Manager::LoginConfig;

void MainInstaller::InstallBindings(Container& container) {
  PlatformNetClient::Installer::PlatformNetInstaller::InstallBindings(container);
  DefaultPersistenceDataInstaller::InstallBindings(container);
  container.Bind<Login::FSM::Dispatcher>();
  container.Bind<AssetsManager::ResourceManager>().NonLazy();
  // WebUri is virtual, so an override also decides the address bound here; the game id below still
  // comes from the config asset.
  container.Bind<HttpClient::Rest::RestConfig>(Uri(WebUri()));
  HttpClient::HttpClientInstaller::InstallBindings(container, LoginConfig::Load(LoginConfig::AssetAddress).GameId);
  InstallNet(container);
}

std::string MainInstaller::WebUri() const { return LoginConfig::Load(LoginConfig::AssetAddress).Server; }

void MainInstaller::Start() {
  // Its own scene has the project's services, so that one stays.
  const Ref<Scene> own = Scene::Of(GetNode());
  for (const Ref<Scene>& scene : Scene::All()) {
    if (scene != own && scene != Scene::Project()) scene->Unload();
  }
  // The splash gets this scene's container as its parent, so this scene has to outlast the loop
  // above.
  Scene::Prepare(SplashScreenName())->Activate({.Parent = own->GetContainer()});
}

}  // namespace CV::Framework::SplashScreen::Preloading
