/*
 * Puts the game's overlay into the framework's level-up flow by replacing the factory, the mapper
 * and the manager, while the queue's binding is inherited. The mapper's registration and the
 * manager's Open name the same controller type, and the two must change together.
 */
#include "profile/levelup/PTDLevelUpInstaller.h"

#include "platform/scene/ViewTypes.h"
#include "profile/levelup/PTDLevelUpPopUp.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

namespace Plumtide::Scenes::Generic::LevelUp {
namespace {

using namespace CV::Framework::LevelUpUI;

class PTDLevelUpFactory final : public LevelUpFactory {
 public:
  DESCRIBE_BASES(PTDLevelUpFactory, LevelUpFactory)

  static constexpr const char* LevelUpPopUpPath = "CommonUI/LevelUp/LevelUpOverlay";

  // The asset must carry a PTDLevelUpPopUpView, although the return type is the base: the
  // controller casts to it by reference, and a failed cast throws.
  Task<Ref<LevelUpPopUpView>> CreateLevelUpPopUp(Ref<Node> parent) override {
    return CreateView<LevelUpPopUpView>(LevelUpPopUpPath, parent);
  }
};

// Both bases inherit ILevelUpManager virtually, so they share one, and LevelUpManager's methods
// serve callers of either interface.
class PTDLevelUpManager final : public LevelUpManager, public IPTDLevelUpManager {
 public:
  DESCRIBE_BASES(PTDLevelUpManager, LevelUpManager, IPTDLevelUpManager)

  LevelUpPopUpState State() const override { return PopUpState; }

 private:
  std::shared_ptr<IWindowController> GetLevelUpController(const QueuedLevelUp& parameters) override {
    return WindowManager->Open<PTDLevelUpPopUpController>(parameters);
  }
  // The overlay has claimed it already.
  void ClaimLevelUpGiftOnClosePopup() override {}
};

}  // namespace

void PTDLevelUpInstaller::BindLevelUpFactory(Container& container) { container.Bind<PTDLevelUpFactory>().NonLazy(); }

void PTDLevelUpInstaller::BindLevelUpMapper(Container& container) {
  container.Bind<LevelUpMapper<PTDLevelUpPopUpController>>().NonLazy();
}

void PTDLevelUpInstaller::BindLevelUpManager(Container& container) { container.Bind<PTDLevelUpManager>().NonLazy(); }

void RegisterLevelUpViews() { ViewTypes::Register<LevelUpPopUpView, PopUp::LevelUpReward, PTDLevelUpPopUpView>(); }

}  // namespace Plumtide::Scenes::Generic::LevelUp
