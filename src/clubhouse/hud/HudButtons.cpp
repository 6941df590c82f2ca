/*
 * Connects each feature button to the window, service or signal behind it. FollowView ties the
 * handlers to a view through one scope, so ending that scope silences them together. Most handlers
 * first check the connection and then open their feature, and the inbox and missions also clear
 * their news markers. Play and an accepted invite share EnterToLobby, which differs for them only
 * in what a failure does.
 */
#include "clubhouse/hud/HudButtons.h"

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/hud/HudMarkers.h"
#include "framework/core/features/FeaturesConfig.h"
#include "missions/ui/MissionsPopUp.h"
#include "profile/registration/IRegistrationBonusManager.h"
#include "services/helpdesk/HelpshiftConfig.h"
#include "services/helpdesk/IHelpshiftService.h"
#include "social/friends/IFriendListWindowOpener.h"
#include "social/inbox/IInboxWindowOpener.h"
#include "social/inbox/InboxFeatureConfig.h"
#include "social/party/IFriendInviteManager.h"
#include "ui/bag/InventoryPopUpController.h"

using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpController;
using Plumtide::Services::Friends::FriendInvite::Signals::InviteAcceptedSignal;

namespace Plumtide::Scenes::Clubhouse {

void HudButtons::FollowView(ClubhouseHudView& view) {
  _view = &view;
  view.PlayButton()->Clicked.Subscribe(_viewSubscriptions, [this](const auto&...) { OnPlayButtonClicked(); });
  view.InventoryButtonClicked.Subscribe(_viewSubscriptions, [this](const auto&...) { OnInventoryButtonClicked(); });
  view.InboxButtonClicked.Subscribe(_viewSubscriptions, [this](const auto&...) { OnInboxButtonClicked(); });
  // Read now for a config that is already initialised, and again on Initialized for one that gets
  // its values later.
  _model->InboxButtonActive = _inboxFeatureConfig->NonRewardMailsEnabled();
  _inboxFeatureConfig->Initialized.Subscribe(
      _viewSubscriptions, [this] { _model->InboxButtonActive = _inboxFeatureConfig->NonRewardMailsEnabled(); });
  view.MissionButtonClicked.Subscribe(_viewSubscriptions, [this](const auto&...) { OnMissionButtonClicked(); });
  view.SocialButtonClicked.Subscribe(_viewSubscriptions, [this] { OnSocialButtonClicked(); });
  FollowRegistrationBonus(view);
  // Unlike the feature windows, the help conversation opens without a login check, so a player who
  // cannot connect can still ask for help.
  view.HelpshiftButtonClicked.Subscribe(_viewSubscriptions, [this] {
    _helpshift->ShowConversation(std::string(CV::Framework::Helpshift::HelpshiftConstants::DefaultConversationConfig));
  });
  // Passes false because Play was not pressed: a failed entry then leaves that button's state
  // alone.
  _signalSubscriber->Subscribe<InviteAcceptedSignal>(_viewSubscriptions, [this](const auto&) { EnterToLobby(false); });
}

void HudButtons::FollowRegistrationBonus(ClubhouseHudView& view) {
  // The manager is optional; without it the registration button gets no handler and its flag is
  // not touched here.
  if (!_registrationBonusManager) return;
  view.RegistrationButtonClicked.Subscribe(_viewSubscriptions, [this] {
    if (IsConnectedAndLoggedIn()) _registrationBonusManager->ShowRegistrationBonusPopup();
  });
  const auto refresh = [this] {
    using CV::Framework::RegistrationBonus::FTRBState;
    const FTRBState state = *_registrationBonusManager->State();
    // A bonus that is neither unavailable nor completed shows the button if the enabled features
    // equal All. The same bonus with just some features enabled keeps it hidden.
    _model->RegistrationButtonActive = state != FTRBState::Unavailable && state != FTRBState::Completed &&
                                       *_model->EnabledClubhouseFeatures == ClubhouseFeatures::All;
  };
  // The result depends on both properties, so each triggers the refresh. The lambda is captured by
  // copy because the handlers outlive this call.
  _registrationBonusManager->State().Subscribe(_viewSubscriptions, [refresh](const auto&) { refresh(); });
  _model->EnabledClubhouseFeatures.Subscribe(_viewSubscriptions, [refresh](const auto&) { refresh(); });
}

bool HudButtons::IsConnectedAndLoggedIn() const { return *_connectionMonitor->IsConnectedAndLoggedIn(); }

void HudButtons::OnPlayButtonClicked() {
  // Disabled before the signal goes out, so a second tap cannot request the lobby twice. A success
  // leaves it disabled; a reported failure enables it again.
  if (_view) _view->PlayButton()->SetInteractable(false);
  EnterToLobby(true);
}

void HudButtons::EnterToLobby(bool fromPlayButton) {
  Scenes::Clubhouse::Signals::EnterToLobbySignal signal;
  signal.SelectedGameModeId = -1;
  // Where the lobby does not come, the application says so; Play only has to work again.
  signal.Finished = {this, [this, fromPlayButton](bool success) {
                       if (!success && fromPlayButton && _view) _view->PlayButton()->SetInteractable(true);
                     }};
  _signalSender->Send(signal);
}

void HudButtons::OnInventoryButtonClicked() {
  if (IsConnectedAndLoggedIn()) _windowManager->Open<InventoryPopUpController>();
}

void HudButtons::OnSocialButtonClicked() {
  // The feature flag is checked again here, as the view reads it just when a model is applied.
  if (!CV::Framework::FeaturesConfig::FriendListEnabled() || !IsConnectedAndLoggedIn()) return;
  _friendListWindowOpener->OpenFriendList();
}

void HudButtons::OnInboxButtonClicked() {
  if (!IsConnectedAndLoggedIn()) return;
  // The button's visibility follows the second flag alone, so a visible button can still meet a
  // disabled inbox, and the tap then does nothing.
  if (!_inboxFeatureConfig->InboxEnabled() || !_inboxFeatureConfig->NonRewardMailsEnabled()) return;
  _inboxWindowOpener->OpenInbox();
  // Reached after the inbox has been opened; the early returns above leave the news marker
  // standing.
  _markers->MarkMailsAsViewed();
}

void HudButtons::OnMissionButtonClicked() {
  if (!_missionManager || !IsConnectedAndLoggedIn()) return;
  // The cast yields null if the manager returns no pop-up or one of another type, and
  // MissionsPopUp() then gives none. The missions are marked as viewed either way.
  _missionsPopUp = std::dynamic_pointer_cast<Generic::Missions::MissionsPopUp::PTDMissionsPopUpController>(
                       _missionManager->OpenMissionsPopUp())
                       .get();
  // What the player has now seen is no longer new.
  _markers->MarkMissionsAsViewed();
}

}  // namespace Plumtide::Scenes::Clubhouse
