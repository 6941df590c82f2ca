#pragma once

#include "framework/assets/ViewFactory.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/container/OverridableInstaller.h"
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

/// Gives a scene its own queue of level-ups: binds the factory, the mapper, the manager and the queue, in this order,
/// each made when the scene's container starts.
/// `TInstaller` is the installer itself, which may bind its own factory, mapper and manager in place of the
/// framework's; its manager must open the controller that its mapper registers.
template <class TInstaller>
class LevelUpInstaller : public OverridableInstaller<TInstaller> {
 protected:
  virtual void BindLevelUpFactory(Container& container) { container.Bind<LevelUpFactory>().NonLazy(); }
  virtual void BindLevelUpMapper(Container& container) {
    container.Bind<LevelUpMapper<LevelUpPopUpController>>().NonLazy();
  }
  virtual void BindLevelUpManager(Container& container) { container.Bind<LevelUpManager>().NonLazy(); }
  virtual void BindLevelUpServiceModel(Container& container) {
    container.Bind<LevelUpServiceModel>().Only<ILevelUpServiceModel>().NonLazy();
  }

 private:
  void Install(Container& container) final {
    BindLevelUpFactory(container);
    BindLevelUpMapper(container);
    BindLevelUpManager(container);
    BindLevelUpServiceModel(container);
  }
};

/// The framework's own factory, mapper and manager.
class DefaultLevelUpInstaller final : public LevelUpInstaller<DefaultLevelUpInstaller> {};

}  // namespace CV::Framework::LevelUpUI
