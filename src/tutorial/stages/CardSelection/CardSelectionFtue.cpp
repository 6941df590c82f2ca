/*
 * Holds back the lobby's other controls and frees the one that each lesson needs, in a fixed
 * order: buy a pack, reroll for power-ups, press Play. `HideUnUsedUi` and `PlaySequence` each wait
 * for the lobby screen themselves, so neither needs the other to have run first. Each lesson ends
 * on what the lobby's presenters report, not on the tap. The end of the stage comes from outside
 * the sequence, through the callback that `StartSequence` leaves with the lobby service.
 */
#include "tutorial/stages/CardSelection/CardSelectionFtue.h"

#include "engine/core/DynamicInjection.h"
#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/CardSelectionViews.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/ILobbyUIMapper.h"
#include "game/lobby/ui/LobbyScreen.h"
#include "game/lobby/ui/PowerUpPanel.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/rounds/FtueLobbyService.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::FTUE::CardSelection::UI {
namespace {

using Engine::Tracking::Domain::FtueEventStepTypes;

/// The entry of the carousel that is taught: two cards of the second pack.
constexpr int TaughtPackIndex = 4;
constexpr int HandOrder = 300;

}  // namespace

void CardSelectionFtuePresenter::StartSequence() {
  // Callback and curve must be in place before the base call starts the sequence that leads the
  // player to the countdown.
  _lobbyService->StartFtueGame = {this, [this] { StartFtueGame(); }};
  _lobbyService->PlayerCountCurve = View->PlayerCountCurve();
  FtueControllerPresenter::StartSequence();
}

void CardSelectionFtuePresenter::StartFtueGame() {
  // Sent before the report, because the report sets off the claim after which the next stage can
  // start.
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CardSelectionCardMatchStarting));
  _ftueManager->NotifyCurrentStageCompleted();
}

// Null as long as there is no lobby screen; `PlaySequence` points at things only after it has
// waited for one.
Ref<Node> CardSelectionFtuePresenter::HandParent() const {
  return _lobbyUiMapper->LobbyScreenView() ? &_lobbyUiMapper->LobbyScreenView()->GetNode() : nullptr;
}

std::string CardSelectionFtuePresenter::AnalyticsCategory() const {
  return std::string(Engine::Tracking::Domain::FtueEventCategoryTypes::TutorialCardSelection);
}

bool CardSelectionFtuePresenter::HasLobbyScreen() const { return static_cast<bool>(_lobbyUiMapper->LobbyScreenView()); }

// Switches the button off again each time something else switches it on. The wait also wakes when
// the panel is gone, so the loop ends instead of touching a dead panel. Stopping the routine
// leaves the button off; the caller has to switch it on.
Routine CardSelectionFtuePresenter::KeepBuyButtonDisabled(Ref<Lobby::CardSelectionPanelView> panel) {
  while (panel) {
    panel->CardPackBuyButton().SetInteractable(false);
    co_await WaitUntil([&] { return !panel || panel->CardPackBuyButton().IsInteractable(); });
  }
}

// Works like the buy button's routine, but `PlaySequence` keeps no handle to it: the player's
// scrolling stays off while the panel lives, and the carousel is moved by `ScrollToPackIndex`
// alone.
Routine CardSelectionFtuePresenter::KeepScrollNotInteractable(Ref<Lobby::CardSelectionPanelView> panel) {
  while (panel) {
    panel->HorizontalScroll().SetInteractible(false);
    co_await WaitUntil([&] { return !panel || panel->HorizontalScroll().IsInteractible(); });
  }
}

Routine CardSelectionFtuePresenter::HideUnUsedUi() {
  co_await WaitUntil([this] { return HasLobbyScreen(); });
  Lobby::LobbyScreenView& lobby = *_lobbyUiMapper->LobbyScreenView();
  StartRoutine(KeepSceneObjectInactive(&lobby.BackButton().GetNode()));
  // Devade talks to the player from the dialogs here; the mode's host would be a second Devade behind him.
  StartRoutine(KeepSceneObjectInactive(&lobby.GameModeHost().GetNode()));
  Generic::UI::TopBar::TopBarComponentView& topBar = lobby.TopBarView();
  topBar.InventoryButton->SetActive(false);
  StartRoutine(KeepButtonNotInteractable(topBar.LevelButton.Get()));
  topBar.SetShopButtonsInteractable(false);
  // Hides just the add buttons, so the balances themselves stay in view. Empty entries are
  // skipped.
  for (const Ref<Generic::UI::TopBar::Components::TopBarCurrencyComponent>& currency : topBar.AllCurrencyComponents()) {
    if (currency) StartRoutine(KeepSceneObjectInactive(&currency->AddButton().GetNode()));
  }
  topBar.LevelButton->SetActive(false);
  // Off until the last lesson of `PlaySequence` switches it on.
  lobby.PlayButton().SetInteractable(false);
  lobby.FriendsPanelView().InvitedFriendsListView().AddFriendButton().SetInteractable(false);
}

Routine CardSelectionFtuePresenter::PlaySequence() {
  co_await WaitUntil([this] { return HasLobbyScreen(); });
  _lobbyScreenPresenter = Engine::Core::DynamicInjection::TryResolve<Lobby::LobbyScreenPresenter>();
  Lobby::LobbyScreenView& lobby = *_lobbyUiMapper->LobbyScreenView();
  Button& settings = *lobby.TopBarView().SettingsButton;
  // Settings stay off until the pack is bought, and are back for the power-up and Play lessons.
  settings.SetInteractable(false);
  const Ref<Lobby::CardSelectionPanelView> panel = &lobby.CardSelectionPanelView();
  StartRoutine(KeepScrollNotInteractable(panel));
  RoutineHandle keepBuyButtonDisabled = StartRoutine(KeepBuyButtonDisabled(panel));
  // Lets a drag that the player has already begun run out before the dialog and the scripted
  // scroll.
  co_await WaitUntil([&] { return !panel->HorizontalScroll().ManualScrolling(); });

  co_await TriggerDialog("CardSelection_1");
  co_await Delay(0.75s);

  panel->CardPackAnimator().SetEnabled(true);
  // The scroll time and the delay after it are both 1.5 s, so that the hand comes when the
  // carousel has arrived; change them together.
  panel->ScrollToPackIndex(TaughtPackIndex, 1.5s);
  co_await Delay(1.5s);

  // The routine has to stop first, or it would see the button come on and switch it off again.
  keepBuyButtonDisabled.Stop();
  panel->CardPackBuyButton().SetInteractable(true);
  const auto& cardSelection = _lobbyScreenPresenter->CardSelectionPresenter();
  // The position is passed as a function, not a value, so it can be read anew if the buttons move.
  // The wait ends when cards are bought, so a tap that buys nothing does not move the lesson on.
  co_await PointAtPositionAndWaitUntil(
      1.5s, {panel.GetLifetime(), [panel] { return panel->ButtonsContainer().Position(); }},
      {this, [&cardSelection] { return cardSelection->HasBoughtCards(); }}, WindowLayer::Screen, HandOrder);

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CardSelectionCardPackBought));
  settings.SetInteractable(true);
  Lobby::PowerUpPanelView& powerUps = lobby.PowerUpPanelView();
  const auto& powerUpPresenter = _lobbyScreenPresenter->PowerUpPresenter();
  const Ref<Button> reroll = powerUps.RerollButtons().at(0);
  // Off while the overview gets ready and the second dialog plays, so the player cannot reroll
  // ahead of the lesson.
  reroll->SetInteractable(false);
  co_await WaitUntil([&] { return panel->IsOverviewReady(); });

  co_await TriggerDialog("CardSelection_2");
  reroll->SetInteractable(true);
  co_await PointAtPositionAndWaitUntil(0.5s, {reroll.GetLifetime(), [reroll] { return reroll->GetNode().Position(); }},
                                       {this, [&powerUpPresenter] { return powerUpPresenter->HasPowerUps(); }},
                                       WindowLayer::Screen, HandOrder);

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CardSelectionCardPowerUpsBought));
  // One reroll is enough: without this the player could go on rerolling during the pause and the
  // Play lesson.
  powerUps.ForceDisableReRollButton();
  co_await Delay(2s);

  Button& play = lobby.PlayButton();
  play.SetInteractable(true);
  co_await PointAtPositionAndWaitUntil(
      0.5s, {&play, [&play] { return play.GetNode().Position(); }},
      {this, [this] { return _lobbyScreenPresenter->CurrentLobbyState() == Lobby::LobbyState::Matchmaking; }},
      WindowLayer::Screen, HandOrder);
  // The sequence ends here but the stage does not: it is reported by `StartFtueGame` once the
  // lobby's countdown is over.
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::CardSelectionCardPlayClicked));
}

}  // namespace Plumtide::Scenes::FTUE::CardSelection::UI
