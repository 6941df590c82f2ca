#pragma once

#include <memory>
#include <string>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "framework/config/localization/StringFormatters.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "platform/scene/Node.h"

namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
struct SectionBought;
struct StartUnlockSectionSignal;
}  // namespace Plumtide::Services::Clubhouse
namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::Clubhouse {

class ClubhouseEmptySectionBox;
class SectionUnlockDialogPresenter;

/// Building a section from the HUD: the offer to build it, or the level it needs, from a tap on its lock or its box,
/// or when another screen asks for it; then the build itself and what it says of the outcome.
class SectionUnlockFlow final : public Object, public IDisposable {
 public:
  /// `hud` is the window over which another screen's request is taken up.
  SectionUnlockFlow(std::shared_ptr<ClubhouseHudModel> model, const WindowSystem::Windows::IWindowController& hud)
      : _model(std::move(model)), _hud(&hud) {}

  /// While the HUD's view is shown, `screen` holds the tooltips, and builds and requests from elsewhere are taken up.
  void FollowView(Ref<Node> screen);
  void EndView() { _subscriptions.Renew(); }
  void Dispose() override { _subscriptions.Renew(); }

  // The positions are those of the screen, from which the tooltips point.
  void OnLockClicked(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section, Vector2 lockPosition);
  /// A tap on the box of a section that is still locked.
  void OnLockedBoxClicked(const ClubhouseEmptySectionBox& box);
  void TryOpenDialog(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> sectionEntity, Vector2 originPosition);
  Ref<SectionUnlockDialogPresenter> CurrentDialog() const { return _dialog; }

 private:
  void ShowTooltip(std::string key, CV::Framework::Localization::Core::TextArguments arguments, Vector2 screenPosition);
  void OnBuildClicked(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section);
  void OnSectionBought(const Services::Clubhouse::SectionBought& signal);
  void OnStartUnlockSection(const Services::Clubhouse::StartUnlockSectionSignal& signal);

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISignalSender> _signalSender;
  InjectOptional<WindowSystem::IWindowManager> _windowManager;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  Inject<Generic::Factories::IGenericUiFactory> _genericUiFactory;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;

  std::shared_ptr<ClubhouseHudModel> _model;
  const WindowSystem::Windows::IWindowController* _hud;
  Ref<Node> _screen;
  Ref<SectionUnlockDialogPresenter> _dialog;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse
