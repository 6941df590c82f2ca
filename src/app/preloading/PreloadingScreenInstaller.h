#pragma once

// What sets a preloading scene up, with the framework's own screen unless a product derives from it.

#include "app/preloading/PreloadingScreenView.h"
#include "framework/assets/IResourceManager.h"
#include "framework/config/params/Config.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/Scene.h"

namespace CV::Framework::SplashScreen::Preloading::Configs {

struct PreloadingConfig final : CV::Framework::Configs::Configs::Config {
  DESCRIBE_BASES(PreloadingConfig, Config)
  PreloadingConfig() { Map("LB_COPYRIGHT", Copyright); }

  std::string Copyright;
};

}  // namespace CV::Framework::SplashScreen::Preloading::Configs

namespace CV::Framework::SplashScreen::Preloading::Factories {

using UI::PreloadingScreenView;

class IPreloadingScreenFactory {
 public:
  virtual ~IPreloadingScreenFactory() = default;

  /// The view has a canvas of its own, so it does not go under the parent. None, after an error line, if its template
  /// is missing.
  virtual Task<Ref<PreloadingScreenView>> CreatePreloadingScreenView(Ref<Node> parent) = 0;
};

class PreloadingScreenFactory : public Factory, public IPreloadingScreenFactory {
 public:
  DESCRIBE_BASES(PreloadingScreenFactory, Factory, IPreloadingScreenFactory)

  Task<Ref<PreloadingScreenView>> CreatePreloadingScreenView(Ref<Node> parent) final;

 protected:
  virtual std::string PreloadingScreenPath() const { return "Preloading/Preloading"; }

 private:
  Inject<IResourceManager> _resourceManager;
  Template _screen;
};

}  // namespace CV::Framework::SplashScreen::Preloading::Factories

namespace CV::Framework::SplashScreen::Preloading {

/// Tells the window system how the screen's controller gets its view. A product with a controller of its own derives
/// from it.
class PreloadingScreenMapper : public Object, public IInitializable {
 public:
  void Initialize() final { Register(); }

 protected:
  virtual void Register();

  Inject<Factories::IPreloadingScreenFactory> Factory;
  Inject<IWindowRegistration> WindowRegistration;
};

/// Opens the screen as its scene starts.
template <class TController>
class PreloadingScreenBootstrap : public Object, public IInitializable {
 public:
  void Initialize() final {
    const auto parameters = std::make_shared<UI::PreloadingScreenModel::Param>();
    parameters->Copyright = GetCopyrightText();
    _windowManager->Open<TController>(parameters);
    OnInitialize();
  }

 protected:
  virtual std::string GetCopyrightText() const { return _config->Copyright; }
  virtual void OnInitialize() {}

 private:
  Inject<IWindowManager> _windowManager;
  Inject<Configs::PreloadingConfig> _config;
};

class PreloadingScreenInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) final;

 protected:
  virtual void InstallFactories(Container& container);
  virtual void BindBootstrap(Container& container);
};

}  // namespace CV::Framework::SplashScreen::Preloading
