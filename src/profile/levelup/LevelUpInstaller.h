#pragma once

#include "framework/assets/ViewFactory.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "profile/levelup/ILevelUpFactory.h"
#include "profile/levelup/LevelUpManager.h"
#include "profile/levelup/LevelUpPopUp.h"

namespace CV::Framework::LevelUpUI {

class LevelUpFactory : public AssetsManager::ViewFactory, public ILevelUpFactory {
 public:
  DESCRIBE_BASES(LevelUpFactory, AssetsManager::ViewFactory, ILevelUpFactory)
  static constexpr const char* LevelUpPopUp = "LevelUpUI/LevelUpPopUp";

  Task<Ref<LevelUpPopUpView>> CreateLevelUpPopUp(Ref<Node> parent) override {
    return CreateView<LevelUpPopUpView>(LevelUpPopUp, parent);
  }
};

template <class TController>
class LevelUpMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    _windowRegistration->Register<TController>(_factory.Get(), &ILevelUpFactory::CreateLevelUpPopUp);
  }

 private:
  Inject<ILevelUpFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

/// Gives a scene its own queue of level-ups. The manager must open that controller.
template <class TFactory, class TController, class TManager>
struct LevelUpInstaller {
  static void InstallBindings(Container& container) {
    container.Bind<TFactory>();
    container.Bind<LevelUpMapper<TController>>();
    container.Bind<TManager>();
    container.Bind<LevelUpServiceModel>().Only<ILevelUpServiceModel>();
  }
};

using DefaultLevelUpInstaller = LevelUpInstaller<LevelUpFactory, LevelUpPopUpController, LevelUpManager>;

}  // namespace CV::Framework::LevelUpUI
