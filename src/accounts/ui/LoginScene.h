#pragma once

// What a login scene is made of: the factory of its windows' views, the mapper that registers them, the scene's
// installer, and the controller that follows the sign-in. A product derives its own from each.

#include <memory>
#include <string>

#include "accounts/ui/CreateCorvaneUserPresenter.h"
#include "accounts/ui/CreateGuestUserPresenter.h"
#include "accounts/ui/ForgotPasswordPresenter.h"
#include "accounts/ui/LoginCVPresenter.h"
#include "accounts/ui/LoginWindows.h"
#include "accounts/ui/RegisterGuestPresenter.h"
#include "accounts/ui/config/LoginTemplates.h"
#include "framework/assets/ViewFactory.h"
#include "framework/core/factories/Factory.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/Container.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Core {
class ISceneNamesConfig;
}  // namespace CV::Framework::Core
namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login

namespace CV::Framework::Login::UI {

class ILoginUIFactory {
 public:
  virtual ~ILoginUIFactory() = default;
};

/// Makes the views of the login windows from their templates.
class LoginUIFactory : public AssetsManager::ViewFactory, public ILoginUIFactory {
 public:
  DESCRIBE_BASES(LoginUIFactory, ViewFactory, ILoginUIFactory)

  Task<Ref<UI::CreateCorvaneUserView>> CreateCorvaneUserView(Ref<Node> parent);
  Task<Ref<UI::CreateGuestUserView>> CreateGuestUserView(Ref<Node> parent);
  Task<Ref<ForgotPasswordView>> CreateForgotPasswordView(Ref<Node> parent);
  Task<Ref<LoginCVView>> CreateLoginCVView(Ref<Node> parent);
  Task<Ref<LoginHolderView>> CreateLoginHolderView(Ref<Node> parent);
  Task<Ref<LoginMainView>> CreateLoginMainView(Ref<Node> parent);
  Task<Ref<RegisterGuestView>> CreateRegisterGuestView(Ref<Node> parent);

 protected:
  virtual std::string CreateCorvanePath() const { return LoginTemplates::CreateCorvane; }
  virtual std::string CreateGuestUserPath() const { return LoginTemplates::CreateGuestUser; }
  virtual std::string ForgotPasswordPath() const { return LoginTemplates::ForgotPassword; }
  virtual std::string LoginCVPath() const { return LoginTemplates::LoginCV; }
  virtual std::string LoginHolderPath() const { return LoginTemplates::LoginHolder; }
  virtual std::string LoginMainPath() const { return LoginTemplates::LoginMain; }
  virtual std::string RegisterGuestPath() const { return LoginTemplates::RegisterGuest; }

  /// Instantiates the template under the parent and injects the view. None if that fails.
  template <class TView>
  Task<Ref<TView>> CreateHolderElement(Ref<Node> parent, std::string path) {
    return CreateView<TView>(std::move(path), std::move(parent));
  }
};

/// Tells the scene's window system how each login window gets its view. The guest registration is left to a scene
/// that opens it.
class LoginUIMapper : public Object, public IInitializable {
 public:
  void Initialize() override { Register(); }

 protected:
  virtual void RegisterLoginMainPresenter();

  Inject<UI::LoginUIFactory> LoginUIFactory;
  Inject<IWindowRegistration> WindowRegistration;

 private:
  void Register();
};

}  // namespace CV::Framework::Login::UI

namespace CV::Framework::SplashScreen::Login {

/// Follows the sign-in while the scene is there. Once it is done the player goes on to the preloading scene.
class LoginUiController : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _whileAlive.End(); }

 protected:
  /// Not called by this class: a hook for a product's controller.
  virtual void OnLoginStateChangedToSignedInIdle(SharedModels::Login::LoginState state);
  virtual void OnSignedIn();

  Inject<SharedModels::Login::ISharedLoginModel> SharedLoginModel;
  Inject<ISceneNamesConfig> SceneNamesConfig;

 private:
  Scope _whileAlive{this};
};

/// Binds the login scene, and opens its holder and main window one frame later, when every binding is there.
class LoginInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;

 protected:
  virtual void BindLoginUIMapper(Container& container);
  virtual void BindLoginUIController(Container& container);
  virtual void OpenMainPresenter();

  std::shared_ptr<IWindowManager> WindowManager;

 private:
  Task<> OnInstallBindingsComplete(Ref<Container> container);
  void OnDestroy() override;

  std::shared_ptr<Framework::Login::UI::LoginHolderPresenter> _loginHolderPresenter;
};

}  // namespace CV::Framework::SplashScreen::Login
