#pragma once

#include "framework/core/Namespaces.h"
#include "platform/core/Object.h"

namespace Platform {
class Button;
class Node;
}  // namespace Platform
namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentView;
}

namespace Plumtide::Scenes::Clubhouse {

class ItemSwapMenuView;

/// The handles of the HUD that tutorials and onboardings point at, hide or hold: the UI mapper's HUD view is one.
/// Each is null while the HUD has none.
class IClubhouseHudView {
 public:
  virtual ~IClubhouseHudView() = default;

  /// The HUD's whole screen.
  virtual Ref<Node> HudNode() const = 0;
  virtual Ref<Generic::UI::TopBar::TopBarComponentView> TopBarView() const = 0;
  virtual Ref<Button> PlayButton() const = 0;
  virtual Ref<Button> CatalogButton() const = 0;
  virtual Ref<Button> MissionButton() const = 0;
  virtual Ref<Button> InboxButton() const = 0;
  virtual Ref<Button> SocialButton() const = 0;
  virtual Ref<Button> RegistrationButton() const = 0;
  virtual Ref<Button> InventoryButton() const = 0;
  /// The compass's panel, to show or hide as a whole.
  virtual Ref<Node> CompassNode() const = 0;
  /// Build mode's menu of items for a spot.
  virtual Ref<ItemSwapMenuView> ItemSwapMenu() const = 0;
};

}  // namespace Plumtide::Scenes::Clubhouse
