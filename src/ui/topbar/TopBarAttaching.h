#pragma once

// The interfaces by which the controller of the active window tells the top bar how to behave.

#include <memory>

#include "framework/core/Namespaces.h"

namespace Plumtide::Scenes::Generic::UI::TopBar {
class TopBarComponentPresenter;
}  // namespace Plumtide::Scenes::Generic::UI::TopBar

namespace Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain {

struct TopBarAttachmentSettings {
  bool ShopButtonsEnabled = true;
  bool InventoryButtonInteractable = false;
  bool SettingsButtonAvailable = false;
  bool ProfileButtonAvailable = true;
  /// The bar's order within the window's layer.
  int SortOrder = 1;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain

namespace Plumtide::Scenes::Generic::UI::TopBar::Attaching {

/// The bar slides away.
class ITopBarHider {
 public:
  virtual ~ITopBarHider() = default;
};

/// The bar is drawn with the window, above its dimmer.
class ITopBarAttachable {
 public:
  virtual ~ITopBarAttachable() = default;
};

class ITopBarCustomAttachable : public virtual ITopBarAttachable {
 public:
  /// Null for the defaults.
  virtual std::shared_ptr<Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings() const = 0;
};

class ITopBarInteractable : public virtual ITopBarAttachable {
 public:
  /// Each time the window becomes the active one. The bar then shows no currencies until it is told which.
  virtual void SetTopBar(TopBarComponentPresenter& topBar) = 0;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar::Attaching
