/*
 * Binds the game's mission classes into a scene's container and creates the popups, rows and views
 * behind them. BindMissions is the entry: it runs the installer, whose overridden steps each bind
 * one game class, then adds the placeholder factory and the two settings tables. At run time the
 * manager opens a popup by controller type and the mapper supplies its view through the popup
 * factory. Rows take two parallel paths, one choosing a controller and one a view, both from the
 * mission's type.
 */
#include "missions/ui/MissionsInstaller.h"

#include "framework/core/logging/CVLog.h"
#include "missions/daily/MissionConstants.h"
#include "missions/ui/MissionToasts.h"
#include "platform/container/Container.h"
#include "platform/json/ConfigAsset.h"
#include "platform/scene/ViewTypes.h"

using CV::Framework::Core::MVC::ControllerFactory;
using CV::Framework::Core::MVC::Factories::IControllerFactory;
using CV::Framework::Core::WindowSystem::Windows::IWindowView;
using CV::Framework::Missions::Core::UI::MissionTimerComponent;

namespace CV::Framework::Missions::Core::UI {

Platform::Sprite MissionsTypesSettings::GetMissionImage(std::string_view assetName) const {
  // The first match wins, so a later entry with the same asset name is never reached. The sprite
  // is loaded on each call, and an unknown name gives an empty sprite.
  for (const MissionType& type : TypeList) {
    if (type.AssetName == assetName) return Platform::Sprite::Load(type.Sprite);
  }
  return {};
}

Platform::Sprite MissionsTypesSettings::GetMissionImageByType(int type) const {
  for (const MissionType& entry : TypeList) {
    // Same search by numeric type, with the same empty result when no entry matches.
    if (entry.Type == type) return Platform::Sprite::Load(entry.Sprite);
  }
  return {};
}

const MissionsRewardSettings::RewardSettings* MissionsRewardSettings::Find(std::int64_t currency) const {
  for (const RewardSettings& entry : RewardConfigsList) {
    // The pointer refers into the list itself, so it holds only while the settings object lives
    // and its list is not changed. Callers have to handle null for a currency without an entry.
    if (entry.Currency == currency) return &entry;
  }
  return nullptr;
}

}  // namespace CV::Framework::Missions::Core::UI

namespace Plumtide::Scenes::Generic::Missions {
namespace {

using namespace MissionItems;
using CV::Framework::Core::MVC::Parameters::IParameters;

constexpr const char* InputError = "inputData is not IMissionListItemData in PTDMissionItemFactory";

Core::MissionPtr MissionOf(const std::shared_ptr<IParameters>& parameters) {
  const auto data = std::dynamic_pointer_cast<MissionsUI::IMissionListItemData>(parameters);
  // Null parameters take the same path as parameters of the wrong type, because casting a null
  // pointer gives null. The error is logged, not thrown, so callers must check for a null mission.
  if (!data) {
    CVLog::LogException(std::invalid_argument(InputError));
    return nullptr;
  }
  return data->MissionData();
}

}  // namespace

std::shared_ptr<IWindowController> PTDMissionsManager::GetNewMissionsPopUpController() {
  // This popup takes no parameters, hence the null. The returned controller goes back to
  // OpenMissionsPopUp, which remembers it weakly.
  return WindowManager->Open<MissionsPopUp::PTDMissionsPopUpController>(nullptr, true);
}

std::shared_ptr<IWindowController> PTDMissionsManager::GetNewGiveUpPopupController(
    std::shared_ptr<MissionsUI::GiveUpPopupParameters> parameters) {
  return WindowManager->Open<GiveUpPopup::PTDGiveUpPopupController>(std::move(parameters), true);
}

std::shared_ptr<MissionsUI::IMissionListItemController> PTDMissionItemManager::OpenMissionItem(
    Ref<Node> parent, std::shared_ptr<IParameters> inputData, MissionsUI::ItemCreated onViewCreatedCallback) {
  const Core::MissionPtr mission = MissionOf(inputData);
  // No row is opened in this case and the callback is not run, so the caller has just the null
  // result to go by.
  if (!mission) return nullptr;
  // The tag argument lets the lambda deduce the controller type from an ordinary call. That keeps
  // the opening code in one place while each case below names a different class.
  const auto open = [&]<class TController>(
                        std::type_identity<TController>) -> std::shared_ptr<MissionsUI::IMissionListItemController> {
    // The view manager reports the concrete controller, while the caller's callback takes the
    // interface, so a small wrapper converts between them. It copies the callback because it may
    // run after this method has returned, and it keeps the callback's owner.
    return _viewManager->Open<TController>(
        inputData, parent,
        {onViewCreatedCallback.Owner(), [onViewCreatedCallback](const std::shared_ptr<TController>& controller) {
           onViewCreatedCallback(controller);
         }});
  };
  // These cases must stay in step with the switch in CreateView: a controller opened here expects
  // the view class that is made there for the same type.
  switch (mission->Type()) {
    case MissionConstants::ObtainGameItemMissionType:
      return open(std::type_identity<ObtainGameItemMissionListItemController>());
    case MissionConstants::ConsumableGiveAwayMissionType:
      return open(std::type_identity<GiveAwayMissionListItemController>());
    // A type without a case of its own gets the common row, so a new mission type shows up even
    // before it has a special one.
    default:
      return open(std::type_identity<CommonMissionListItemController>());
  }
}

Task<Ref<PTDMissionListItemView>> PTDMissionItemFactory::CreateView(Ref<Node> parent,
                                                                    std::shared_ptr<IParameters> parameters) {
  const Core::MissionPtr mission = MissionOf(parameters);
  // MissionOf has already logged wrong input; the empty view is passed on to
  // CreateMissionListItem.
  if (!mission) co_return {};
  switch (mission->Type()) {
    case MissionConstants::ObtainGameItemMissionType:
      co_return co_await InstantiateObject<ObtainGameItemMissionListItemView>(
          "MetaGameUI/Missions/MissionsPopUpObtainItem", parent);
    case MissionConstants::ConsumableGiveAwayMissionType:
      co_return co_await InstantiateObject<GiveAwayMissionListItemView>("MetaGameUI/Missions/MissionsPopUpGiveItem",
                                                                        parent);
    // Has to remain the counterpart of the default in OpenMissionItem, which opens the common
    // controller.
    default:
      co_return co_await InstantiateObject<CommonMissionListItemView>("MetaGameUI/Missions/MissionsPopUpItem", parent);
  }
}

Task<> PTDMissionItemFactory::CreateMissionListItem(Ref<Node> parent, std::shared_ptr<IParameters> parameters,
                                                    CV::Framework::Core::MVC::ViewCallback created) {
  const Ref<PTDMissionListItemView> view = co_await CreateView(std::move(parent), std::move(parameters));
  // Runs in every case that returns normally, so for input without a mission the callback receives
  // an empty view and has to cope with it.
  created(view.Get());
}

// Each controller that OpenMissionItem can choose is registered here. A new case there needs a
// line here as well.
void PTDMissionItemMapper::RegisterMissionItem() {
  Register<CommonMissionListItemController>();
  Register<ObtainGameItemMissionListItemController>();
  Register<GiveAwayMissionListItemController>();
}

void PTDMissionsMapper::Initialize() {
  // The window system is given a method of this object, not a ready view, so the view is made when
  // a popup is opened.
  _registration->Register<MissionsPopUp::PTDMissionsPopUpController>(this, &PTDMissionsMapper::CreateMissionsPopUp);
  _registration->Register<GiveUpPopup::PTDGiveUpPopupController>(this, &PTDMissionsMapper::CreateGiveUpPopUp);
}

Task<Ref<MissionsPopUp::PTDMissionsPopUpView>> PTDMissionsMapper::CreateMissionsPopUp(Ref<Node> parent) {
  const Ref<IWindowView> view = co_await _factory->CreateMissionsPopUp(std::move(parent));
  // The factory returns the general window interface, while the registration needs the concrete
  // view. A view of another class turns into null here. The result is stored before it is
  // returned, so MissionsPopUpView gives the latest one, and a second popup replaces the first.
  _missionsPopUpView = dynamic_cast<MissionsPopUp::PTDMissionsPopUpView*>(view.Get());
  co_return _missionsPopUpView;
}

Task<Ref<GiveUpPopup::PTDGiveUpPopupView>> PTDMissionsMapper::CreateGiveUpPopUp(Ref<Node> parent) {
  const Ref<IWindowView> view = co_await _factory->CreateGiveUpPopUp(std::move(parent));
  _giveUpPopUpView = dynamic_cast<GiveUpPopup::PTDGiveUpPopupView*>(view.Get());
  co_return _giveUpPopUpView;
}

Task<Ref<IWindowView>> PTDMissionsPopUpFactory::CreateMissionsPopUp(Ref<Node> parent) {
  // The task is awaited here instead of being returned directly, because it yields the concrete
  // view while the signature promises an IWindowView.
  co_return co_await InstantiateObject<MissionsPopUp::PTDMissionsPopUpView>("MetaGameUI/Missions/MissionsPopUp",
                                                                            std::move(parent));
}

Task<Ref<IWindowView>> PTDMissionsPopUpFactory::CreateGiveUpPopUp(Ref<Node> parent) {
  co_return co_await InstantiateObject<GiveUpPopup::PTDGiveUpPopupView>("MetaGameUI/Missions/MissionRerollDialog",
                                                                        std::move(parent));
}

void PTDMissionsInstaller::InstallBindings(Container& container) {
  // The framework's installer comes first and reaches the Bind overrides below. The call is
  // qualified because this static method hides the base's one of the same name; unqualified, it
  // would call itself.
  DailyMissionsInstaller::InstallBindings(container);
  container.Bind<ControllerFactory>().Only<IControllerFactory>().NonLazy();
  container.Bind<CV::Framework::Core::MVC::ViewManager>().NonLazy();
  container.Bind<Toasts::DailyMissionToastFactory>().Only<Toasts::IDailyMissionToastFactory>().NonLazy();
  // The mapper and the handler are exposed just through lifecycle interfaces, so no class can
  // inject them by their own type. The handler is bound as IDisposable too, since it has
  // subscriptions to give up; the mapper holds none.
  container.Bind<Toasts::DailyMissionToastMapper>().Only<IInitializable>().NonLazy();
  container.Bind<Toasts::DailyMissionToastHandler>().Only<IInitializable, IDisposable>().NonLazy();
}

// This and the following overrides are the framework installer's steps. Each binds a single game
// class, and the interfaces it is found by come from that class's description.
void PTDMissionsInstaller::BindMissionItemFactory(Container& container) {
  container.Bind<PTDMissionItemFactory>().NonLazy();
}

void PTDMissionsInstaller::BindMissionItemMapper(Container& container) {
  container.Bind<PTDMissionItemMapper>().NonLazy();
}

void PTDMissionsInstaller::BindMissionItemManager(Container& container) {
  container.Bind<PTDMissionItemManager>().NonLazy();
}

void PTDMissionsInstaller::BindMissionsPopUpFactory(Container& container) {
  container.Bind<PTDMissionsPopUpFactory>().NonLazy();
}

void PTDMissionsInstaller::BindMissionsMapper(Container& container) { container.Bind<PTDMissionsMapper>().NonLazy(); }

void PTDMissionsInstaller::BindMissionsManager(Container& container) { container.Bind<PTDMissionsManager>().NonLazy(); }

void BindMissions(Container& container) {
  PTDMissionsInstaller::InstallBindings(container);
  // Bound without NonLazy, unlike the installer's classes: it has no work of its own until the
  // popup wants the empty list's placeholder.
  container.Bind<PTDMissionFactory>();
  // Both tables are loaded here and bound as finished objects. The toast controllers inject the
  // types table, so a scene that shows mission toasts needs this step as well as the installer.
  container.BindInstance(
      LoadConfigAsset<MissionsUI::MissionsRewardSettings>(MissionsUI::MissionsRewardSettings::AssetAddress));
  container.BindInstance(
      LoadConfigAsset<MissionsUI::MissionsTypesSettings>(MissionsUI::MissionsTypesSettings::AssetAddress));
}

// Lists the view classes that the factories instantiate, along with the components used inside
// them. A new row, popup or toast view has to be added here too.
void RegisterMissionViews() {
  ViewTypes::Register<MissionNpcItem, PTDMissionReward, MissionTimerComponent, CommonMissionListItemView,
                      GiveAwayMissionListItemView, ObtainGameItemMissionListItemView>();
  ViewTypes::Register<MissionsPopUp::PTDMissionsPopUpView, GiveUpPopup::PTDGiveUpPopupView>();
  ViewTypes::Register<Toasts::MissionProgressToastView, Toasts::MissionExpiredToastView>();
}

}  // namespace Plumtide::Scenes::Generic::Missions
