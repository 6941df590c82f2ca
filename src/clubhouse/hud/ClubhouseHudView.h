/*
 * Declares the view as a meeting point between wired widgets and the code that drives the HUD.
 * Other classes reach the buttons and child views through the getters and listen to the click
 * events, while the private handlers feed those events and apply the model. Some getters fulfil
 * the IClubhouseHudView interface and others exist on this class alone.
 */
#pragma once

#include "clubhouse/buildmode/BuildModePresenter.h"
#include "clubhouse/compass/Compass.h"
#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "clubhouse/hud/NotificationMarkerComponent.h"
#include "clubhouse/unboxing/UnBoxing.h"
#include "framework/core/windows/WindowView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::Clubhouse {

/// The hub's screen: the top bar, and the bottom bar with the buttons to the features and to the lobby.
class ClubhouseHudView final : public WindowSystem::Windows::WindowView<ClubhouseHudModel>, public IClubhouseHudView {
 public:
  /// Also the top bar's settings, shop, profile and inventory buttons.
  void SetTopBarInteractable(bool active);

  Ref<Generic::UI::TopBar::TopBarComponentView> TopBarView() const override { return _topBarView; }
  Ref<Button> PlayButton() const override { return _playButton; }
  Ref<Button> CatalogButton() const override { return _catalogButton; }
  Ref<Button> MissionButton() const override { return _missionButton; }
  Ref<Button> InboxButton() const override { return _inboxButton; }
  Ref<Button> SocialButton() const override { return _socialButton; }
  Ref<Button> RegistrationButton() const override { return _registrationButton; }
  Ref<Button> InventoryButton() const override { return _inventoryButton; }
  // This getter and the two after it are not overrides, so they need the concrete view and not the
  // interface. Their return types are qualified with `Clubhouse::` because inside the class the
  // plain name means the getter and hides the type.
  Ref<Clubhouse::UnBoxingView> UnBoxingView() const { return _unBoxingView; }
  Ref<Clubhouse::BuildModeView> BuildModeView() const { return _buildModeView; }
  Ref<Clubhouse::CompassView> CompassView() const { return _compassView; }
  Ref<Node> HudNode() const override { return &GetNode(); }
  // Null when there is no compass view.
  Ref<Node> CompassNode() const override;
  // Null when there is no build mode view to take the menu from.
  Ref<ItemSwapMenuView> ItemSwapMenu() const override;

  // These events carry no data; a listener that needs the button itself takes it from the matching
  // getter.
  Event<> CatalogButtonClicked;
  Event<> SocialButtonClicked;
  Event<> MissionButtonClicked;
  Event<> InboxButtonClicked;
  Event<> InventoryButtonClicked;
  Event<> RegistrationButtonClicked;
  // Raised by the live chat button, although the names differ; HudButtons answers it by opening
  // the help conversation.
  Event<> HelpshiftButtonClicked;

 private:
  void OnStartEvent() override;
  void OnApplyModel(ClubhouseHudModel& model) override;
  // The default "!" suits markers that only say that something is new; markers with a count pass
  // their own text. The text is taken by value so that it can be moved into the marker.
  void ShowMarker(NotificationMarkerComponent& marker, bool shown, std::string text = "!");

  Wired<Button> _catalogButton{this, "catalogButton"};
  Wired<NotificationMarkerComponent> _catalogMarker{this, "catalogMarker"};
  Wired<Button> _missionButton{this, "missionButton"};
  Wired<NotificationMarkerComponent> _missionMarker{this, "missionMarker"};
  Wired<Button> _inboxButton{this, "inboxButton"};
  Wired<NotificationMarkerComponent> _inboxMarker{this, "inboxMarker"};
  Wired<Button> _socialButton{this, "socialButton"};
  Wired<NotificationMarkerComponent> _socialMarker{this, "socialMarker"};
  Wired<Button> _inventoryButton{this, "inventoryButton"};
  Wired<Button> _playButton{this, "playButton"};
  Wired<Button> _registrationButton{this, "registrationButton"};
  Wired<Button> _liveChatButton{this, "liveChatButton"};
  Wired<NotificationMarkerComponent> _liveChatMarker{this, "liveChatMarker"};
  Wired<Clubhouse::UnBoxingView> _unBoxingView{this, "unBoxingView"};
  Wired<Generic::UI::TopBar::TopBarComponentView> _topBarView{this, "topBarView"};
  Wired<Clubhouse::CompassView> _compassView{this, "compassView"};
  // The parameter name listed here is the one OnApplyModel sets, so the two spellings have to
  // change together.
  WiredAnimator _bottomBarAnimator{this, "bottomBarAnimator", {.Parameters = {"hidden"}}};
  Wired<Clubhouse::BuildModeView> _buildModeView{this, "buildModeView"};
};

}  // namespace Plumtide::Scenes::Clubhouse
