/*
 * Turns mission progress and expiry signals into toasts and fills their views. The handler packs
 * the signal's mission into open data, settles whether a tap will do anything, and passes the data
 * to the toast manager, where the mapper has paired each controller with the factory method that
 * makes its view. As a controller takes its view it shows the giver and a picture or currency. The
 * progress toast starts at the old value and runs its bar forward once the view reports that it is
 * shown.
 */
#include "missions/ui/MissionToasts.h"

#include <cmath>

#include <fmt/format.h>

#include "app/states/IAppStateService.h"
#include "clubhouse/npc/INpcFactory.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "engine/core/DynamicInjection.h"
#include "missions/daily/DailyMissions.h"
#include "missions/daily/MissionConstants.h"
#include "missions/ui/MissionsPopUp.h"
#include "social/friends/IFriendServiceModel.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic::Missions::Toasts {

using Services::AppStates::Domain::AppState;

template <class TModel>
void PTDMissionToastView<TModel>::ShowMissionImage(Sprite sprite) {
  // Each of the two Show methods switches both nodes, so the result does not depend on which one
  // was active before.
  _currencyComponentView->GetNode().SetActive(false);
  _missionImage->GetNode().SetActive(true);
  // An empty sprite keeps the image that the view already has, though its node is still shown.
  if (sprite) _missionImage->SetSprite(std::move(sprite));
}

template <class TModel>
void PTDMissionToastView<TModel>::ShowCurrency(CurrencyType currency) {
  _missionImage->GetNode().SetActive(false);
  _currencyComponentView->GetNode().SetActive(true);
  _currencyComponentView->ApplyModel(CurrencyData{currency, 0});
}

// The member templates are defined in this source file, so each model needs its instantiation here
// or its users fail to link.
template class PTDMissionToastView<MissionExpiredToastModel>;
template class PTDMissionToastView<MissionProgressToastModel>;

void MissionProgressToastView::SetProgress(float value, std::int32_t objective) {
  // The slider takes a share: 3 of 4 gives 0.75. An objective of zero or less gives a full bar and
  // avoids the division. During a fill the value can be fractional: 2.5 of 4 puts the bar at 0.625
  // while the text reads 2.
  _progressSlider->SetValue(objective > 0 ? value / static_cast<float>(objective) : 1);
  // Halves go to the even neighbour.
  _progressTextField->SetText(
      fmt::format(fmt::runtime(*_progressTemplate), static_cast<std::int64_t>(std::nearbyint(value)), objective));
}

template <class TView, class TModel, class TData>
void PTDMissionToastController<TView, TModel, TData>::OnApplyView(TView& view) {
  const Services::Missions::PTDMissionPtr& mission = this->Model->MissionData;
  // Without a mission the giver, picture and currency are all left untouched.
  if (!mission) return;
  // The giver is not written back: the rows do that.
  const std::int64_t giver = Services::Missions::MissionServiceUtility::CheckAndFillMissionGiver(
      mission->Type(), mission->Identifier(), mission->MissionGiver, _friendServiceModel->Npc());
  // The task is not awaited, so the picture or currency below does not wait for the avatar. An
  // unknown giver just leaves the avatar out.
  if (const auto npc = _friendServiceModel->GetNpcFriend(giver)) ShowGiver(view.NpcAvatarRoot(), npc);
  if (mission->Type() == MissionConstants::ConsumableGiveAwayMissionType) {
    view.ShowCurrency(_inventoryService->GetCurrencyType(mission->ComponentId));
  } else {
    // All other mission types share the settings entry whose asset name is "0".
    view.ShowMissionImage(_typesConfig->GetMissionImage("0"));
  }
}

// The parameters are taken by value because npc is used after the suspension, when the caller's
// copies may be gone.
template <class TView, class TModel, class TData>
Task<> PTDMissionToastController<TView, TModel, TData>::ShowGiver(Ref<Node> root,
                                                                  Services::Friends::Domain::NpcFriendPtr npc) {
  const Ref<MissionItems::IMissionNpcItem> item = co_await _npcFactory->GetNpcMissionAvatar(root);
  if (item) item->ApplyModel(npc);
}

template class PTDMissionToastController<MissionExpiredToastView, MissionExpiredToastModel, PTDMissionToastOpenData>;
template class PTDMissionToastController<MissionProgressToastView, MissionProgressToastModel,
                                         MissionProgressToastOpenData>;

void MissionProgressToastController::OnApplyView(MissionProgressToastView& view) {
  PTDMissionToastController::OnApplyView(view);
  const auto& mission = Model->MissionData;
  // The bar opens at the old progress so that Fill has a distance to cover. A missing mission
  // gives objective 0, which SetProgress draws as a full bar.
  view.SetProgress(static_cast<float>(Model->PreviousProgress), mission ? mission->Objective() : 0);
  view.ToastChangeActiveFinishedEvent.Subscribe(UntilClosing, [this](bool shown) {
    if (shown) Fill();
  });
}

void MissionProgressToastController::Fill() {
  const auto mission = Model->MissionData;
  if (!mission) return;
  const auto from = static_cast<float>(Model->PreviousProgress);
  // The target is fixed when the fill starts: going from 2 to 5, a share of 0.5 shows 3.5 even if
  // the mission advances meanwhile.
  const auto to = static_cast<float>(*mission->Progress());
  const std::int32_t objective = mission->Objective();
  Tween(UntilClosing, FillTime,
        {this, [this, from, to, objective](float share) { View->SetProgress(std::lerp(from, to, share), objective); }})
      .OnComplete({this, [this, mission] {
                     // The view may be gone by the end of the tween, so it is checked first.
                     // Progress is read again here, so a gain made during the fill also counts
                     // towards completion.
                     if (View && *mission->Progress() >= mission->Objective()) View->PlayCompletedAnimation();
                   }});
}

void DailyMissionToastMapper::Initialize() {
  _toastManager->RegisterToast<MissionProgressToastController, MissionProgressToastOpenData>(
      _factory.Get(), &IDailyMissionToastFactory::CreateMissionProgressToast);
  _toastManager->RegisterToast<MissionExpiredToastController, PTDMissionToastOpenData>(
      _factory.Get(), &IDailyMissionToastFactory::CreateMissionExpiredToast);
}

void DailyMissionToastHandler::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &DailyMissionToastHandler::OnMissionProgressUpdatedSignal);
  _signalSubscriber->Subscribe(_listening, this, &DailyMissionToastHandler::OnMissionExpiredSignal);
}

bool DailyMissionToastHandler::CanOpenMissionsPopUpFromToast() const {
  // A tap needs both the clubhouse state and a world map with its event available. The presenter
  // is looked up on each call, and failing to find one counts as no.
  if (*_appStateService->CurrentState() != AppState::Clubhouse) return false;
  const auto world = Engine::Core::DynamicInjection::TryResolve<Clubhouse::IWorldMapPresenter>();
  return world && world->IsEventAvailable();
}

void DailyMissionToastHandler::Open(PTDMissionToastOpenData& data) {
  if (CanOpenMissionsPopUpFromToast()) {
    // The choice is made when the toast is opened, not when it is tapped. A clickable toast keeps
    // the lifetime that the open data came with.
    data.ClickEvent = {this, [this] { OnMissionCallback(); }};
  } else {
    data.Lifetime = ToastUnclickableLifeTime;
  }
}

void DailyMissionToastHandler::OnMissionProgressUpdatedSignal(const Signals::MissionProgressUpdatedSignal& signal) {
  // The popup shows the progress itself.
  if (dynamic_cast<MissionsPopUp::PTDMissionsPopUpController*>(_windowManager->GetActiveWindow().Get())) return;
  MissionProgressToastOpenData data;
  data.MissionData = signal.PtdMissionData;
  data.PreviousProgress = signal.PreviousProgress;
  Open(data);
  _toastManager->OpenToast(std::move(data));
}

// Unlike the progress handler, this one does not look at the active window, so the toast is sent
// even over the missions popup.
void DailyMissionToastHandler::OnMissionExpiredSignal(const Signals::MissionExpiredSignal& signal) {
  PTDMissionToastOpenData data;
  data.MissionData = signal.PtdMissionData;
  Open(data);
  _toastManager->OpenToast(std::move(data));
}

}  // namespace Plumtide::Scenes::Generic::Missions::Toasts
