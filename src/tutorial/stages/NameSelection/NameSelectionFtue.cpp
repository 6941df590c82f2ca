/*
 * Runs the naming stage from the opening dialog to the closed letter, then notifies the manager.
 * The letter handles the name, its confirmation and the rename by itself; this script opens it,
 * shows and hides its sign button, and listens to two events. SignButtonClicked serves analytics
 * alone, while NameSuccesfullyEntered sets the flag that lets PlaySequence go on.
 */
#include "tutorial/stages/NameSelection/NameSelectionFtue.h"

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "framework/core/windows/IWindowManager.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/widgets/Button.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/stage/IFtueFactory.h"
#include "tutorial/stages/ClubhouseStageHud.h"
#include "tutorial/stages/NameSelection/NameSelectionLetter.h"

namespace Plumtide::Scenes::FTUE::NameSelection::UI {

using Engine::Tracking::Domain::FtueEventStepTypes;
using Letter::NameSelectionLetterPresenter;

void NameSelectionFtuePresenter::StartSequence() {
  // Registered before the sequence starts, because PlaySequence opens this window by its type.
  _windowRegistration->Register<NameSelectionLetterPresenter>(
      this, [factory = _ftueFactory.Get()](Ref<Node> parent) { return factory->CreateNameSelectionLetter(parent); });
  FtueControllerPresenter::StartSequence();
}

std::string NameSelectionFtuePresenter::AnalyticsCategory() const {
  return std::string(Engine::Tracking::Domain::FtueEventCategoryTypes::TutorialNameSelection);
}

Routine NameSelectionFtuePresenter::HideUnUsedUi() {
  co_await WaitUntil([this] { return static_cast<bool>(HudViewOf(*_clubhouseUiMapper)); });
  const Ref<Clubhouse::IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  _clubhouseHudPresenter->SetClubhouseInteractable(Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures::None);
  for (Routine& keep : HideHudButTheBalances(*this, *hud)) StartRoutine(std::move(keep));
}

Routine NameSelectionFtuePresenter::PlaySequence() {
  co_await TriggerDialog("NameSelection_1");

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::NameSelectionDialog));
  _letter = _windowManager->Open<NameSelectionLetterPresenter>(nullptr, true);
  _letter->SetButtonEnabled(false);
  // Subscribed before the button is shown, so that no accepted name is missed.
  _letter->NameSuccesfullyEntered.Subscribe(this, &NameSelectionFtuePresenter::OnRenameSuccess);
  co_await Delay(2s);

  _letter->SetButtonEnabled(true);
  _letter->SignButtonClicked.Subscribe(_waitingForSign, [this] { OnSignClicked(); });
  // The wait is for an accepted name, not for the tap: after a cancelled confirmation or a failed
  // rename the player can try again.
  co_await WaitUntil([this] { return _hasChosenValidName; });

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::NameSelectionSignClicked));
  _letter->SetButtonEnabled(false);
  co_await Delay(2s);

  _letter->Close();
  co_await Delay(1s);
  _ftueManager->NotifyCurrentStageCompleted();
}

void NameSelectionFtuePresenter::OnSignClicked() {
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::NameSelectionSignLetterClicked));
  // Ending the scope drops the subscription, so later taps send no second event.
  _waitingForSign.End();
}

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI
