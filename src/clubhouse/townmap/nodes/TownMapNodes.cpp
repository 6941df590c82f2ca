/*
 * Turns taps on town nodes into pop-ups and fills in what the node views show. A tap runs through
 * the virtual IsNodeClickable and OnNodeSelected, so a node kind can add its own conditions and
 * choose its own window, while the base tracks the window it opened. _openedWindow and
 * _windowSubscription change together: OnWindowOpened sets both, and a close from either side
 * clears both. The trade view's cycle runs apart from this, as one sequence whose complete and
 * rewind callbacks send it back and forth.
 */
#include "clubhouse/townmap/nodes/TownMapNodes.h"

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/townmap/ITownMapUiFactory.h"
#include "clubhouse/townmap/popups/TownGameModePopUp.h"
#include "clubhouse/townmap/popups/TownTradePopUp.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/toasts/ErrorToastData.h"

using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Scenes::Clubhouse::UI::Town {

using namespace std::chrono_literals;
using Plumtide::Clubhouse::Town::TownNodeTradeOptionEntity;

Ref<CameraController> TownMapNodePresenterBase::Camera() const {
  return _worldMapPresenter ? _worldMapPresenter->ClubhouseCameraController() : nullptr;
}

bool TownMapNodePresenterBase::IsNodeClickable() const {
  const Ref<CameraController> camera = Camera();
  // With no HUD nothing can switch the pop-ups off, so they count as enabled. In the same way, a
  // missing camera counts as not dragged.
  const bool popUpsEnabled =
      !_hudPresenter || HasFeature(*_hudPresenter->EnabledClubhouseFeatures(), ClubhouseFeatures::TownPopUps);
  return !(camera && camera->HasDragged) && popUpsEnabled && *_connectionMonitor->IsConnectedAndLoggedIn();
}

void TownMapNodePresenterBase::OnNodeClicked(Node& nodeView) {
  if (!IsNodeClickable()) return;
  // The one-second camera move is only started here; the pop-up opens without waiting for it to
  // end.
  if (const Ref<CameraController> camera = Camera()) camera->MoveCameraToPosition(nodeView.Position(), 1s);
  OnNodeSelected();
}

bool TownMapNodePresenterBase::CloseOpenedWindow() {
  const auto window = OpenedWindow();
  if (!window) return false;
  // Renewed before Close, so that the handler from OnWindowOpened does not run for a close made
  // here. The local shared pointer keeps the window alive once the weak one is reset.
  _windowSubscription.Renew();
  _openedWindow.reset();
  window->Close();
  _toastManager->OpenToast(ErrorToastData("error_toaster_expired", true));
  return true;
}

void TownMapNodePresenterBase::OnWindowOpened(const std::shared_ptr<IWindowController>& controller) {
  // A null controller leaves the window tracked so far, and its subscription, in place.
  if (!controller) return;
  _windowSubscription.Renew();
  _openedWindow = controller;
  // Covers a close that did not come from CloseOpenedWindow. The node then forgets the window, so
  // a later CloseOpenedWindow returns false and opens no toast.
  controller->OnCloseEvent.Subscribe(_windowSubscription, [this](const Ref<IWindowController>&) {
    _windowSubscription.Renew();
    _openedWindow.reset();
  });
}

const ReactiveProperty<bool>& TownMapNodePresenterBase::ConnectedAndLoggedIn() const {
  return _connectionMonitor->IsConnectedAndLoggedIn();
}

void TownMapGameNodeView::OnModelApplied(const std::shared_ptr<TownMapGameNodeModel>& model) {
  if (!model || !*model->NodeInfo) return;
  const auto& entity = (*model->NodeInfo)->Entity();
  const auto& mode = *entity.Data().GameMode->Data;
  _gameModeTitleText->UpdateValue(mode.NameLocalizationId);
  _levelRequirementText->SetText(std::to_string(mode.LevelRequirement));
  entity.IsGameModeUnlocked().Subscribe(ModelSubscriptions,
                                        [this](bool unlocked) { _animator->SetBool(AnimLocked, !unlocked); });
  // The table is looked up by place, so key 1 is the first prize. When it is missing, the
  // component gets an empty model and does not keep the amount of a mode shown before.
  if (const auto* prize = Platform::Find(mode.BingoRewardConfig.BingoPayoutTable, 1)) {
    _prizeMoneyComponent->ApplyModel(CurrencyData{prize->CurrencyType, prize->Amount});
  } else {
    CVLog::LogError(PTDLogType::Town, "No bingo prize money for first place bingo for game mode id: {0}", mode.Id);
    _prizeMoneyComponent->ApplyModel(std::nullopt);
  }
}

// Writes the lock flag again from its current value each time the view is enabled, independently
// of the subscription made in OnModelApplied. It does nothing until there is a model with info.
void TownMapGameNodeView::OnEnable() {
  if (Model && *Model->NodeInfo) _animator->SetBool(AnimLocked, !*(*Model->NodeInfo)->Entity().IsGameModeUnlocked());
}

bool TownMapGameNodePresenter::IsNodeClickable() const {
  return TownMapNodePresenterBase::IsNodeClickable() && Model && *Model->NodeInfo &&
         *(*Model->NodeInfo)->Entity().IsGameModeUnlocked();
}

void TownMapGameNodePresenter::OpenPopUp() {
  if (!Model || !*Model->NodeInfo) return;
  // Set before the window opens, so that anything reading it during the opening finds this node's
  // mode.
  _townMapUiFactory->CurrentPopUpGameModeData = (*Model->NodeInfo)->Entity().Data().GameMode->Data;
  OpenWindow<TownGameModePopUpPresenter>(*Model->NodeInfo);
}

void TownMapTradeNodeView::OnModelApplied(const std::shared_ptr<TownMapTradeNodeModel>& model) {
  if (!model) return;
  model->NodeInfo.Subscribe(ModelSubscriptions, [this](const std::shared_ptr<TownNodeTradeInfo>& info) {
    StartNewOptionCycleSequence(info);
  });
}

void TownMapTradeNodeView::OnDispose() {
  TownMapNodeView::OnDispose();
  _showOptionSequence.Kill();
}

void TownMapTradeNodeView::StartNewOptionCycleSequence(const std::shared_ptr<TownNodeTradeInfo>& info) {
  _showOptionSequence.Kill(true);
  _cycledInfo = info;
  _nextOptionIndex = 0;
  if (!info || info->Entity().TradeOptionEntities.empty()) return;
  const auto& options = info->Entity().TradeOptionEntities;
  ShowTradeOption(*options[0]);
  if (options.size() == 1) return;

  Node& group = *_currencyCanvasGroup;
  group.SetAlpha(0);
  group.SetScale({0.9f, 0.9f});
  _showOptionSequence = Sequence(this);
  // The interval is half the show time because it is passed twice, at the end of the forward run
  // and at the start of the backward one. With the default of 3 seconds that gives 1.5 + 1.5
  // seconds in full view between two fades of 1.2, or 5.4 seconds a round.
  _showOptionSequence.Append(Tweens::Fade(group, 1, 1.2s).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(group, {1, 1}, 1.2s).SetEase(Ease::OutBack))
      .AppendInterval(*_optionShowTime * 0.5);
  // A finished sequence is played again, so it must not be killed on completion. Completing it
  // turns it backwards, and arriving back at the start calls OnCurrencyHidden, which sends it
  // forward.
  _showOptionSequence.SetAutoKill(false)
      .OnComplete({this, [this] { _showOptionSequence.PlayBackwards(); }})
      .OnRewind({this, [this] { OnCurrencyHidden(); }})
      .Play();
}

void TownMapTradeNodeView::OnCurrencyHidden() {
  if (!_cycledInfo) return;
  const auto& options = _cycledInfo->Entity().TradeOptionEntities;
  if (options.empty()) return;
  // The group's alpha is 0 at this point, so the content changes unseen. The index wraps: with
  // three options, 2 is followed by 0.
  ShowTradeOption(*options[_nextOptionIndex % options.size()]);
  _nextOptionIndex = (_nextOptionIndex + 1) % options.size();
  _showOptionSequence.PlayForward();
}

void ShowTradeDiscount(CV::Framework::Localization::Core::LocalizedText& text,
                       const Plumtide::Clubhouse::Town::TownNodeTradeOptionData& data) {
  // Zero has to be tested first, as it would otherwise fall into the last branch and show a
  // percentage in place of the free tag. A multiplier of 0.8 gets the percentage, and 1 hides the
  // tag.
  if (data.CostMultiplier == 0) {
    text.GetNode().SetActive(true);
    text.UpdateValue("shop_bundle_tag_50003");
  } else if (data.CostMultiplier >= 1) {
    text.GetNode().SetActive(false);
  } else {
    text.GetNode().SetActive(true);
    text.UpdateValue("lbl_tag_off", {{"value", std::to_string(data.GetDisplayDiscountPercentage())}});
  }
}

void TownMapTradeNodeView::ShowTradeOption(const TownNodeTradeOptionEntity& option) {
  _generatedCurrencyComponent->ApplyModel(option.Data.GeneratedData);
  ShowTradeDiscount(*_discountText, option.Data);
}

void TownMapTradeNodePresenter::OnNodeSelected() {
  if (Model && *Model->NodeInfo) OpenWindow<TownTradePopUpPresenter>(*Model->NodeInfo);
}

void TownMapTradeNodePresenter::ApplyNodeInfo(std::shared_ptr<TownNodeTradeInfo> info) {
  // Info that counts as the same leaves the cycle and an open pop-up undisturbed.
  if (!Model || SameNodeInfo(Model->NodeInfo->get(), info.get())) return;
  // Assigning the reactive property is what makes the view restart its cycle with the new options,
  // whether or not a pop-up is open.
  Model->NodeInfo = info;
  if (!OpenedWindow()) return;
  OpenWindowDeferred<TownTradePopUpPresenter>(info);
  CloseOpenedWindow();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town
