#pragma once

namespace Plumtide::Scenes::Generic::UI::TopBar {

/// Opens the shop window of the scene, which the shop binds where it has one.
class IShopWindowOpener {
 public:
  virtual ~IShopWindowOpener() = default;
  /// Nothing while payments are off; a toast while the store cannot sell.
  virtual void OpenShop() = 0;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
