#pragma once

// Toasts of a mission's progress and of a reward that expired, each with the mission's giver.

#include "engine/core/PtdFactory.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "missions/daily/MissionToastSignals.h"
#include "missions/ui/MissionItems.h"
#include "platform/animation/TweenAnimation.h"
#include "ui/toasts/IToastManager.h"
#include "ui/toasts/ToastController.h"

namespace Plumtide::Services::AppStates {
class IAppStateService;
}

namespace Plumtide::Scenes::Generic::Missions::Toasts {

namespace Core = CV::Framework::Missions::Core;
namespace MissionsUI = CV::Framework::Missions::Core::UI;
namespace ToastNotifications = CV::Framework::ToastNotifications;
using ToastNotifications::Toast::ToastController;
using ToastNotifications::Toast::ToastModel;
using ToastNotifications::Toast::ToastView;

struct PTDMissionToastOpenData : ToastNotifications::ExternalData::ToastOpenData {
  Services::Missions::PTDMissionPtr MissionData;
};

struct MissionProgressToastOpenData final : PTDMissionToastOpenData {
  std::int64_t PreviousProgress = 0;
};

using MissionExpiredToastModel = ToastModel<PTDMissionToastOpenData>;
using MissionProgressToastModel = ToastModel<MissionProgressToastOpenData>;

/// What both kinds show: the mission's picture, or the currency that a give-away asks for, and the giver.
class PTDMissionToastContent final : public Component {
 public:
  Ref<Node> NpcAvatarRoot() const { return _npcAvatarRoot; }
  void ShowMissionImage(Sprite sprite);
  void ShowCurrency(Services::Clubhouse::Catalog::Domain::CurrencyType currency);

 private:
  Wired<Image> _missionImage{this, "missionImage"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyComponentView{
      this, "currencyComponentView"};
  Wired<Node> _npcAvatarRoot{this, "npcAvatarRoot"};
};

class MissionExpiredToastView final : public ToastView<MissionExpiredToastModel> {
 public:
  PTDMissionToastContent& Content() const { return *_content; }

 private:
  Wired<PTDMissionToastContent> _content{this, "content"};
};

class MissionProgressToastView final : public ToastView<MissionProgressToastModel> {
 public:
  PTDMissionToastContent& Content() const { return *_content; }
  void SetProgress(float value, std::int32_t objective);
  void PlayCompletedAnimation() { _completedAnimation->GetTween().Restart(); }

 private:
  Wired<PTDMissionToastContent> _content{this, "content"};
  Wired<TweenAnimation> _completedAnimation{this, "completedAnimation"};
  Wired<Slider> _progressSlider{this, "progressSlider"};
  Wired<Label> _progressTextField{this, "progressTextField"};
  Wired<std::string> _progressTemplate{this, "progressTemplate", "{0}/{1}"};
};

/// Shows the giver and the picture of a mission toast.
class PTDMissionToastDecorator final : public Object {
 public:
  void Decorate(PTDMissionToastContent& content, const Services::Missions::PTDMissionPtr& mission);

 private:
  Task<> ShowGiver(Ref<Node> root, Services::Friends::Domain::NpcFriendPtr npc);

  Inject<Services::Friends::IFriendServiceModel> _friendServiceModel;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Services::NPC::INpcFactory> _npcFactory;
  Inject<MissionsUI::MissionsTypesSettings> _typesConfig;
};

class MissionExpiredToastController final
    : public ToastController<MissionExpiredToastView, MissionExpiredToastModel, PTDMissionToastOpenData> {
 private:
  void OnApplyView(MissionExpiredToastView& view) override;

  Inject<PTDMissionToastDecorator> _decorator;
};

/// Fills the bar from the old progress to the new once the toast is in, and celebrates a completion.
class MissionProgressToastController final
    : public ToastController<MissionProgressToastView, MissionProgressToastModel, MissionProgressToastOpenData> {
 public:
  static constexpr Seconds FillTime = 500ms;

 private:
  void OnApplyView(MissionProgressToastView& view) override;
  void Fill();

  Inject<PTDMissionToastDecorator> _decorator;
};

class DailyMissionToastFactory final : public Engine::Core::PtdFactory {
 public:
  Task<Ref<MissionProgressToastView>> CreateMissionProgressToast(Ref<Node> parent) {
    return InstantiateObject<MissionProgressToastView>("CommonUI/Toasters/MissionProgressToast", parent);
  }
  Task<Ref<MissionExpiredToastView>> CreateMissionExpiredToast(Ref<Node> parent) {
    return InstantiateObject<MissionExpiredToastView>("CommonUI/Toasters/MissionExpiredToast", parent);
  }
};

class DailyMissionToastMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<DailyMissionToastFactory> _factory;
};

/// Turns the service's news into toasts. In the clubhouse a tap on one opens the missions popup.
class DailyMissionToastHandler final : public Object, public IInitializable, public IDisposable {
 public:
  static constexpr Seconds ToastUnclickableLifeTime = 3s;

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  bool CanOpenMissionsPopUpFromToast() const;

 private:
  void OnMissionProgressUpdatedSignal(const Signals::MissionProgressUpdatedSignal& signal);
  void OnMissionExpiredSignal(const Signals::MissionExpiredSignal& signal);
  void Open(PTDMissionToastOpenData& data);
  void OnMissionCallback() { _missionManager->OpenMissionsPopUp(); }

  Inject<Services::AppStates::IAppStateService> _appStateService;
  Inject<IWindowManager> _windowManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<MissionsUI::IMissionManager> _missionManager;
  Inject<ToastNotifications::Managers::IToastManager> _toastManager;
  Scope _listening{this};
};

}  // namespace Plumtide::Scenes::Generic::Missions::Toasts
