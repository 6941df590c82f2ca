#pragma once

#include "engine/core/PtdFactory.h"
#include "framework/core/mvc/ViewManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "missions/ui/DailyMissionsInstaller.h"
#include "missions/ui/GiveUpPopUp.h"
#include "missions/ui/IPTDMissionsMapper.h"
#include "missions/ui/MissionManager.h"
#include "missions/ui/MissionsPopUp.h"

namespace Plumtide::Scenes::Generic::Missions {

using WindowSystem::Windows::IWindowController;

namespace MissionsUI = CV::Framework::Missions::Core::UI;

/// Opens the game's missions popup and re-roll popup.
class PTDMissionsManager final : public MissionsUI::MissionManager, public MissionsUI::IDailyMissionManager {
 public:
  DESCRIBE_BASES(PTDMissionsManager, MissionsUI::IDailyMissionManager, MissionsUI::IMissionManager)

 private:
  std::shared_ptr<IWindowController> GetNewMissionsPopUpController() override;
  std::shared_ptr<IWindowController> GetNewGiveUpPopupController(
      std::shared_ptr<MissionsUI::GiveUpPopupParameters> parameters) override;
  /// The game's toasts and HUD tell of a finished mission.
  void OnMissionFinished(const CV::Framework::Missions::Core::MissionFinishedSignal& /*signal*/) override {}
};

/// The row that fits a mission's type.
class PTDMissionItemManager final : public Object, public MissionsUI::IDailyMissionItemManager {
 public:
  DESCRIBE_BASES(PTDMissionItemManager, MissionsUI::IDailyMissionItemManager, MissionsUI::IMissionListItemManager)

  std::shared_ptr<MissionsUI::IMissionListItemController> OpenMissionItem(
      Ref<Node> parent, std::shared_ptr<CV::Framework::Core::MVC::Parameters::IParameters> inputData,
      MissionsUI::ItemCreated onViewCreatedCallback) override;

 private:
  Inject<CV::Framework::Core::MVC::Managers::IViewManager> _viewManager;
};

class PTDMissionItemFactory final : public Engine::Core::PtdFactory, public MissionsUI::IMissionListItemFactory {
 public:
  DESCRIBE_BASES(PTDMissionItemFactory, Engine::Core::PtdFactory, MissionsUI::IMissionListItemFactory)

  Task<> CreateMissionListItem(Ref<Node> parent,
                               std::shared_ptr<CV::Framework::Core::MVC::Parameters::IParameters> parameters,
                               CV::Framework::Core::MVC::ViewCallback created) override;

 private:
  Task<Ref<MissionItems::PTDMissionListItemView>> CreateView(
      Ref<Node> parent, std::shared_ptr<CV::Framework::Core::MVC::Parameters::IParameters> parameters);
};

class PTDMissionItemMapper final : public MissionsUI::MissionItemMapper {
 private:
  void RegisterMissionItem() override;
};

class PTDMissionsPopUpFactory final : public Engine::Core::PtdFactory, public MissionsUI::IMissionsPopUpFactory {
 public:
  DESCRIBE_BASES(PTDMissionsPopUpFactory, Engine::Core::PtdFactory, MissionsUI::IMissionsPopUpFactory)

  Task<Ref<WindowSystem::Windows::IWindowView>> CreateMissionsPopUp(Ref<Node> parent) override;
  Task<Ref<WindowSystem::Windows::IWindowView>> CreateGiveUpPopUp(Ref<Node> parent) override;
};

class PTDMissionsMapper final : public Object, public IPTDMissionsMapper, public IInitializable {
 public:
  DESCRIBE_BASES(PTDMissionsMapper, IPTDMissionsMapper)

  void Initialize() override;
  /// The last views that were made, for the missions tutorial.
  Ref<MissionsPopUp::PTDMissionsPopUpView> MissionsPopUpView() const override { return _missionsPopUpView; }
  Ref<GiveUpPopup::PTDGiveUpPopupView> GiveUpPopUpView() const { return _giveUpPopUpView; }

 private:
  Task<Ref<MissionsPopUp::PTDMissionsPopUpView>> CreateMissionsPopUp(Ref<Node> parent);
  Task<Ref<GiveUpPopup::PTDGiveUpPopupView>> CreateGiveUpPopUp(Ref<Node> parent);

  Inject<IWindowRegistration> _registration;
  Inject<MissionsUI::IMissionsPopUpFactory> _factory;
  Ref<MissionsPopUp::PTDMissionsPopUpView> _missionsPopUpView;
  Ref<GiveUpPopup::PTDGiveUpPopupView> _giveUpPopUpView;
};

class PTDMissionFactory final : public Engine::Core::PtdFactory, public MissionsPopUp::IPTDMissionFactory {
 public:
  DESCRIBE_BASES(PTDMissionFactory, MissionsPopUp::IPTDMissionFactory)

  Task<Ref<Node>> GetNoMissionsObject(Ref<Node> parent) override {
    return InstantiateObject<Node>("MetaGameUI/Missions/MissionsPopUpEmptyItem", parent);
  }
};

/// The game's missions screens in a scene: each step of the framework's installer binds the game's class, and the
/// game adds the controllers' factory, the view manager and the missions' toasts.
class PTDMissionsInstaller final
    : public CV::Framework::Missions::Daily::UI::DailyMissionsInstaller<PTDMissionsInstaller> {
 public:
  static void InstallBindings(Container& container);

 private:
  void BindMissionItemFactory(Container& container) override;
  void BindMissionItemMapper(Container& container) override;
  void BindMissionItemManager(Container& container) override;
  void BindMissionsPopUpFactory(Container& container) override;
  void BindMissionsMapper(Container& container) override;
  void BindMissionsManager(Container& container) override;
};

/// The missions of a scene that shows them (the clubhouse, the lobby, the round and the results): the game's screens,
/// the empty list's placeholder and the two settings tables that the rows read.
void BindMissions(Container& container);
void RegisterMissionViews();

}  // namespace Plumtide::Scenes::Generic::Missions
