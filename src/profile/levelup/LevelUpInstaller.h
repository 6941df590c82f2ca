#pragma once

#include "framework/assets/ViewFactory.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "profile/levelup/LevelUpManager.h"
#include "profile/levelup/LevelUpPopUp.h"

namespace CV::Framework::LevelUpUI {

class LevelUpFactory : public AssetsManager::ViewFactory {
 public:
  static constexpr const char* LevelUpPopUp = "LevelUpUI/LevelUpPopUp";

  virtual Task<Ref<LevelUpPopUpView>> CreateLevelUpPopUp(Ref<Node> parent) {
    return CreateView<LevelUpPopUpView>(LevelUpPopUp, parent);
  }
};

template <class TController>
class LevelUpMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _windowRegistration->Register<TController>(_factory.Get(), &LevelUpFactory::CreateLevelUpPopUp);
  }

 private:
  Inject<LevelUpFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

/// Gives a scene its own queue of level-ups. The manager must open that controller.
template <class TFactory, class TController, class TManager>
struct LevelUpInstaller {
  static void InstallBindings(Container& container) {
    container.Bind<TFactory>();
    container.Bind<LevelUpMapper<TController>>();
    container.Bind<TManager>();
    container.Bind<LevelUpServiceModel>();
  }
};

using DefaultLevelUpInstaller = LevelUpInstaller<LevelUpFactory, LevelUpPopUpController, LevelUpManager>;

}  // namespace CV::Framework::LevelUpUI
