/*
 * Declares the layers of a mission toast, from the handler that listens for signals to the view on
 * screen. A shared templated base carries the mission and shows its giver with a picture or
 * currency; the progress kind adds the earlier progress value and an animated bar. Open data
 * enters a model through SetInputData, and the controller reads the model when it fills the view.
 * The factory makes the views, and the mapper must have registered its methods before the
 * handler's toasts can be built.
 */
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

// The base supplies ClickEvent and Lifetime, one of which the handler sets before the toast is
// opened.
struct PTDMissionToastOpenData : ToastNotifications::ExternalData::ToastOpenData {
  Services::Missions::PTDMissionPtr MissionData;
};

struct MissionProgressToastOpenData final : PTDMissionToastOpenData {
  // The progress before the change. The new value is not carried along: the controller reads it
  // from the mission when the fill starts.
  std::int64_t PreviousProgress = 0;
};

/// The model of both kinds: the mission that the toast is about, taken from the open data.
template <class TOpenData>
class PTDMissionToastModel : public ToastModel<TOpenData> {
 public:
  void SetInputData(std::shared_ptr<TOpenData> inputData) override {
    // The base takes the input first because the next line reads OpenData; inputData itself has
    // been moved from after this call.
    ToastModel<TOpenData>::SetInputData(std::move(inputData));
    // The explicit this is required, since OpenData belongs to a base that depends on the template
    // parameter.
    MissionData = this->OpenData->MissionData;
  }

  // May be null, so the controllers test it before use.
  Services::Missions::PTDMissionPtr MissionData;
};

using MissionExpiredToastModel = PTDMissionToastModel<PTDMissionToastOpenData>;

class MissionProgressToastModel final : public PTDMissionToastModel<MissionProgressToastOpenData> {
 public:
  void SetInputData(std::shared_ptr<MissionProgressToastOpenData> inputData) override {
    // The parent has to run first here too: it puts the open data in place and copies the mission,
    // leaving just the progress to take over.
    PTDMissionToastModel::SetInputData(std::move(inputData));
    PreviousProgress = OpenData->PreviousProgress;
  }

  std::int64_t PreviousProgress = 0;
};

/// What both kinds show: the mission's picture, or the currency that a give-away asks for, and the giver.
template <class TModel>
class PTDMissionToastView : public ToastView<TModel> {
 public:
  // The node that the giver's avatar is created under; the controller passes it to the avatar
  // factory.
  Ref<Node> NpcAvatarRoot() const { return _npcAvatarRoot; }
  void ShowMissionImage(Sprite sprite);
  void ShowCurrency(Services::Clubhouse::Catalog::Domain::CurrencyType currency);

 private:
  // This image and the currency component below are alternatives: after either Show call exactly
  // one of their nodes is active.
  Wired<Image> _missionImage{this, "missionImage"};
  Wired<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyComponentView{
      this, "currencyComponentView"};
  Wired<Node> _npcAvatarRoot{this, "npcAvatarRoot"};
};

class MissionExpiredToastView final : public PTDMissionToastView<MissionExpiredToastModel> {};

class MissionProgressToastView final : public PTDMissionToastView<MissionProgressToastModel> {
 public:
  // Takes a float so that the tween can pass values between two whole steps; the text is rounded,
  // the bar is not.
  void SetProgress(float value, std::int32_t objective);
  // Restart plays from the beginning, so a repeated call starts the animation over.
  void PlayCompletedAnimation() { _completedAnimation->GetTween().Restart(); }

 private:
  Wired<TweenAnimation> _completedAnimation{this, "completedAnimation"};
  Wired<Slider> _progressSlider{this, "progressSlider"};
  Wired<Label> _progressTextField{this, "progressTextField"};
  // Index 0 receives the rounded progress and index 1 the objective, so 3 of 5 reads "3/5". The
  // template is parsed at run time: an index above 1 would compile but make fmt throw.
  Wired<std::string> _progressTemplate{this, "progressTemplate", "{0}/{1}"};
};

/// Both kinds show the mission's giver, and its picture or the currency that a give-away asks for, as the toast
/// takes its view.
template <class TView, class TModel, class TData>
class PTDMissionToastController : public ToastController<TView, TModel, TData> {
 protected:
  // An override must call this version as well, as the progress controller does, or the giver and
  // picture are never set.
  void OnApplyView(TView& view) override;

 private:
  Task<> ShowGiver(Ref<Node> root, Services::Friends::Domain::NpcFriendPtr npc);

  Inject<Services::Friends::IFriendServiceModel> _friendServiceModel;
  // Translates a give-away mission's ComponentId into the currency to show.
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Services::NPC::INpcFactory> _npcFactory;
  Inject<MissionsUI::MissionsTypesSettings> _typesConfig;
};

// Adds no behaviour of its own; the separate type is what the mapper registers together with the
// expired toast's open data.
class MissionExpiredToastController final
    : public PTDMissionToastController<MissionExpiredToastView, MissionExpiredToastModel, PTDMissionToastOpenData> {};

/// Fills the bar from the old progress to the new once the toast is in, and celebrates a completion.
class MissionProgressToastController final
    : public PTDMissionToastController<MissionProgressToastView, MissionProgressToastModel,
                                       MissionProgressToastOpenData> {
 public:
  // The whole fill takes this long whatever the distance, so a gain of 1 and a gain of 50 both
  // last half a second.
  static constexpr Seconds FillTime = 500ms;

 private:
  void OnApplyView(MissionProgressToastView& view) override;
  void Fill();
};

// The mapper hands these methods to the toast manager as member pointers, so each return type has
// to match the view of the controller it is registered with.
class IDailyMissionToastFactory {
 public:
  virtual ~IDailyMissionToastFactory() = default;

  virtual Task<Ref<MissionProgressToastView>> CreateMissionProgressToast(Ref<Node> parent) = 0;
  virtual Task<Ref<MissionExpiredToastView>> CreateMissionExpiredToast(Ref<Node> parent) = 0;
};

class DailyMissionToastFactory final : public Engine::Core::PtdFactory, public IDailyMissionToastFactory {
 public:
  DESCRIBE_BASES(DailyMissionToastFactory, IDailyMissionToastFactory)

  Task<Ref<MissionProgressToastView>> CreateMissionProgressToast(Ref<Node> parent) override {
    // The view type named here is also listed in RegisterMissionViews; the path and the type have
    // to be changed together with the asset.
    return InstantiateObject<MissionProgressToastView>("CommonUI/Toasters/MissionProgressToast", parent);
  }
  Task<Ref<MissionExpiredToastView>> CreateMissionExpiredToast(Ref<Node> parent) override {
    return InstantiateObject<MissionExpiredToastView>("CommonUI/Toasters/MissionExpiredToast", parent);
  }
};

// Ties each open data type to a controller and a factory method. OpenToast is given nothing but
// the data, so a new kind of toast needs a data type and a registration of its own.
class DailyMissionToastMapper final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<IDailyMissionToastFactory> _factory;
};

/// Turns the service's news into toasts. In the clubhouse a tap on one opens the missions popup.
class DailyMissionToastHandler final : public Object, public IInitializable, public IDisposable {
 public:
  // Replaces the lifetime of a toast that a tap would not act on.
  static constexpr Seconds ToastUnclickableLifeTime = 3s;

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }
  bool CanOpenMissionsPopUpFromToast() const;

 private:
  void OnMissionProgressUpdatedSignal(const Signals::MissionProgressUpdatedSignal& signal);
  void OnMissionExpiredSignal(const Signals::MissionExpiredSignal& signal);
  // Takes the shared base by reference, so one method serves both kinds and changes the caller's
  // data in place. It has to run before the data is moved into OpenToast.
  void Open(PTDMissionToastOpenData& data);
  void OnMissionCallback() { _missionManager->OpenMissionsPopUp(); }

  Inject<Services::AppStates::IAppStateService> _appStateService;
  Inject<IWindowManager> _windowManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<MissionsUI::IMissionManager> _missionManager;
  Inject<ToastNotifications::Managers::IToastManager> _toastManager;
  // Both subscriptions hang on this one scope, so a single Renew in Dispose covers them.
  Scope _listening{this};
};

}  // namespace Plumtide::Scenes::Generic::Missions::Toasts
