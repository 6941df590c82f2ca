/*
 * Passes button clicks outward as the view's own events and brings the model's state inward to
 * buttons, markers and the bottom bar. OnStartEvent wires the clicks, and OnApplyModel wires the
 * model, so the two directions stay apart. The single write back into the model closes the compass
 * when build mode changes. Markers go through ShowMarker, which turns a condition and a text into
 * the marker's optional text.
 */
#include "clubhouse/hud/ClubhouseHudView.h"

#include "clubhouse/hud/NotificationMarkerComponent.h"
#include "framework/core/features/FeaturesConfig.h"

namespace Plumtide::Scenes::Clubhouse {

// Gives null when there is no compass view, so a caller has to check the result before using the
// node.
Ref<Node> ClubhouseHudView::CompassNode() const {
  const Ref<Clubhouse::CompassView> compass = _compassView;
  return compass ? &compass->GetNode() : nullptr;
}

// The menu belongs to the build mode view, so without that view there is no menu either and the
// result is null.
Ref<ItemSwapMenuView> ClubhouseHudView::ItemSwapMenu() const {
  const Ref<Clubhouse::BuildModeView> buildMode = _buildModeView;
  return buildMode ? buildMode->ItemSwapMenu() : nullptr;
}

void ClubhouseHudView::OnStartEvent() {
  // The play button has no forwarding event here; HudButtons subscribes to its Clicked directly
  // through PlayButton().
  _catalogButton->Clicked.Subscribe(this, [this] { CatalogButtonClicked.Raise(); });
  _socialButton->Clicked.Subscribe(this, [this] { SocialButtonClicked.Raise(); });
  _missionButton->Clicked.Subscribe(this, [this] { MissionButtonClicked.Raise(); });
  _inboxButton->Clicked.Subscribe(this, [this] { InboxButtonClicked.Raise(); });
  _inventoryButton->Clicked.Subscribe(this, [this] { InventoryButtonClicked.Raise(); });
  _registrationButton->Clicked.Subscribe(this, [this] { RegistrationButtonClicked.Raise(); });
  _liveChatButton->Clicked.Subscribe(this, [this] { HelpshiftButtonClicked.Raise(); });
}

void ClubhouseHudView::OnApplyModel(ClubhouseHudModel& model) {
  // These two flags are read when a model is applied and are not subscribed to, unlike the model
  // properties below.
  _missionButton->SetActive(CV::Framework::FeaturesConfig::MissionsEnabled());
  _socialButton->SetActive(CV::Framework::FeaturesConfig::FriendListEnabled());
  model.RegistrationButtonActive.Subscribe(this, [this](bool active) { _registrationButton->SetActive(active); });

  // The compass closes whenever build mode comes or goes.
  model.IsBuildModeActive.Subscribe(this, [this](bool) { Model->IsCompassActive = false; });
  // The animator's parameter has the opposite sense to the property: a visible bar sets "hidden"
  // to false.
  model.IsBottomBarVisible.Subscribe(this, [this](bool visible) { _bottomBarAnimator->SetBool("hidden", !visible); });
  model.LiveChatButtonActive.Subscribe(this, [this](bool active) { _liveChatButton->SetActive(active); });
  model.InboxButtonActive.Subscribe(this, [this](bool active) { _inboxButton->SetActive(active); });
  SubscribeToAll({this, [this] { ShowMarker(*_catalogMarker, *Model->HasNewCatalogPages); }}, model.HasNewCatalogPages);
  SubscribeToAll({this, [this] { ShowMarker(*_inboxMarker, *Model->HasNewMail); }}, model.HasNewMail);
  SubscribeToAll({this, [this] { ShowMarker(*_missionMarker, *Model->HasNewMissions); }}, model.HasNewMissions);
  SubscribeToAll({this,
                  [this] {
                    const int online = *Model->OnlineFriendsAmount;
                    // A friend request outranks the count. With a request and 3 friends online the
                    // marker reads "!"; with no request and 3 online it reads "3"; with no request
                    // and nobody online it is hidden, and the "0" built here is dropped.
                    ShowMarker(*_socialMarker, *Model->HasNewFriendRequests || online > 0,
                               *Model->HasNewFriendRequests ? "!" : std::to_string(online));
                  }},
                 model.HasNewFriendRequests, model.OnlineFriendsAmount);
  SubscribeToAll({this,
                  [this] {
                    const int unread = *Model->LiveChatNotificationsAmount;
                    ShowMarker(*_liveChatMarker, unread > 0, std::to_string(unread));
                  }},
                 model.LiveChatNotificationsAmount);
}

void ClubhouseHudView::ShowMarker(NotificationMarkerComponent& marker, bool shown, std::string text) {
  // An empty optional stands for a hidden marker, so the text counts only when `shown` is true.
  marker.ApplyModel(shown ? std::optional(std::move(text)) : std::nullopt);
}

void ClubhouseHudView::SetTopBarInteractable(bool active) {
  _topBarView->SettingsButton->SetInteractable(active);
  _topBarView->SetInventoryButtonInteractableOverride(active);
  _topBarView->SetShopButtonsInteractable(active);
  _topBarView->SetProfileButtonInteractableOverride(active);
}

}  // namespace Plumtide::Scenes::Clubhouse
