#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/ScheduledCall.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/topbar/TopBarComponentView.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}  // namespace CV::Framework::Core::WindowSystem
namespace CV::Framework::Core::WindowSystem::Windows {
class IWindowController;
}  // namespace CV::Framework::Core::WindowSystem::Windows
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Profile {
class IProfileManager;
}
namespace CV::Framework::SettingsWindow {
class ISettingsManager;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter {
class TargetedParticleEmitter;
}  // namespace Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter
namespace Plumtide::Scenes::Generic::Factories {
class IGenericUiFactory;
}  // namespace Plumtide::Scenes::Generic::Factories

namespace Plumtide::Scenes::Generic::UI::TopBar {

using Attaching::Domain::TopBarAttachmentSettings;
using Domain::TopBarCurrencyType;
using ParticleControllers::TargetedParticleEmitter::RewardParticles::ITargetedParticleEmitSettings;
using ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::RewardParticleType;
using Services::Clubhouse::Catalog::Domain::CurrencyType;

class IShopWindowOpener;
class ITopBarFeed;

/// Keeps the top bar's shown values, which mirror the real ones, and lets the bar follow the active window.
///
/// A screen makes it with its container's `Create`, over the view in its own template, and disposes it with itself.
/// A window that grants a reward takes a handle, which freezes the shown values; waits for HasChangedValue; lets the
/// currency fly in with AnimateCurrency; and returns the handle.
class TopBarComponentPresenter final : public Engine::Core::PanelPresenter<TopBarComponentView, TopBarComponentModel> {
 public:
  static constexpr Seconds AnimationTime = 1.5s;
  static constexpr int MaxParticles = 30;

  TopBarComponentPresenter(Ref<TopBarComponentView> view, std::shared_ptr<TopBarComponentModel> model,
                           Action openSettingsPopUp = {},
                           std::shared_ptr<TopBarAttachmentSettings> inventoryAttachmentSettings = nullptr);

  bool IsDisposed() const { return !IsAlive(); }
  bool IsManual() const { return !_model->ManualOperationHandles.empty(); }
  bool IsAnimating() const { return !_model->CurrentAnimatingCurrencyTypes.empty(); }
  Ref<Node> InventoryButtonIcon() const { return View ? View->InventoryButtonIcon : Ref<Node>(); }

  // The shown values. `None` has none.
  std::uint32_t GetManualOperationHandle();
  /// When no handle is out and nothing flies, the shown values catch up with the real ones.
  void ReturnManualOperationHandle(std::uint32_t handleIndex);
  bool HasChangedValue(TopBarCurrencyType currency) const { return _model->ChangedCurrencyTypes[currency]; }
  bool HasChangedValues() const;
  std::int64_t GetCurrencyCount(TopBarCurrencyType currency) const { return *_model->Shown(currency); }
  void ManualSetCurrencyCount(TopBarCurrencyType currency, std::int64_t amount) { _model->Shown(currency) = amount; }
  void UpdateCurrency(TopBarCurrencyType currency);

  // The slots.
  const std::vector<CurrencyType>& CurrentShownCurrencies() const { return *_model->ShownCurrencies; }
  /// Without `overrideTemp`, those that are shown for a time stay.
  void SetDisplayedCurrencies(const std::vector<CurrencyType>& currencyTypes, bool overrideTemp = true);
  void ShowCurrencyTemporarily(Seconds time, const std::vector<CurrencyType>& currencyTypes);

  /// Until the active window changes.
  void OverrideSetTopBarVisible(bool isVisible) { _model->IsVisible = isVisible; }
  /// Also for the same settings again, after their fields have been changed.
  void SetAttachmentSettings(std::shared_ptr<TopBarAttachmentSettings> settings);

  /// Counts the shown value up to the real one, with particles from a point of the UI's world. Gives how long they
  /// are sent for: 0 unless the real value is the greater.
  Seconds AnimateCurrency(TopBarCurrencyType currency, Vector2 origin, WindowLayer layer, Action onParticleEmit = {},
                          int sortingOrder = ITargetedParticleEmitSettings::DefaultSortingOrder,
                          Seconds time = AnimationTime);
  Seconds AnimateCurrency(TopBarCurrencyType currency, Callback<Vector2()> originGetter, WindowLayer layer,
                          Action onParticleEmit = {},
                          int sortingOrder = ITargetedParticleEmitSettings::DefaultSortingOrder,
                          Seconds time = AnimationTime);
  /// No more particles are sent; each count ends when those under way have arrived.
  void StopAnimatingNew();

  void SetIsDisplayingPotentialExperience(bool displaying) { _model->IsShowingPotentialExperience = displaying; }
  void UpdatePotentialExperience();

 private:
  struct TemporaryShow {
    ScheduledCall Wait;
    Seconds Duration{};
  };

  /// One count of a currency.
  struct FlyIn {
    TopBarCurrencyType Currency;
    std::int64_t From;
    std::int64_t Difference;
    RewardParticleType ParticleType;
    int Particles;
  };

  void OnApplyView(TopBarComponentView& view) override;
  void OnInjected() override;
  void Initialize();

  const ReactiveProperty<std::int64_t>& RealValue(TopBarCurrencyType currency) const;
  void Mirror(TopBarCurrencyType currency);
  void Resync();
  void OnActiveWindowChanged(Ref<WindowSystem::Windows::IWindowController> window);

  void HideAfter(CurrencyType currency, Seconds time);
  void StopHiding(CurrencyType currency);

  Task<> Launch(FlyIn flyIn, std::shared_ptr<ITargetedParticleEmitSettings> settings);
  void OnParticleArrived(const FlyIn& flyIn, int arrived);
  void Finish(const FlyIn& flyIn);

  void OnAddButtonClicked();
  void OnSettingsButtonClicked();
  void OnInventoryButtonClicked();

  Inject<Factories::IGenericUiFactory> _genericUiFactory;
  Inject<Services::Inventory::IInventoryService> _inventoryService;
  Inject<IUserModel> _playerModel;
  Inject<ITopBarFeed> _feed;
  Inject<ISignalSender> _signalSender;
  Inject<IWindowManager> _windowManager;
  InjectOptional<CV::Framework::SettingsWindow::ISettingsManager> _settingsManager;
  InjectOptional<CV::Framework::Profile::IProfileManager> _profileManager;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  /// Where the scene has a shop window.
  InjectOptional<IShopWindowOpener> _shopWindowOpener;

  /// Unlike `Model` it outlasts Dispose, as windows may still ask.
  std::shared_ptr<TopBarComponentModel> _model;
  /// Some live amounts follow their source only while they are held.
  mutable OrderedMap<TopBarCurrencyType, std::shared_ptr<const ReactiveProperty<std::int64_t>>> _realValues;
  Action _openSettingsPopUp;
  std::shared_ptr<TopBarAttachmentSettings> _inventoryAttachmentSettings;
  std::vector<Ref<ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter>> _activeParticleEmitters;
  OrderedMap<CurrencyType, TemporaryShow> _temporaryShows;
  std::uint32_t _currentHandleIndex = 1;
  /// Tells a fly-in that is waiting for its emitter that it has been stopped meanwhile.
  int _stopCount = 0;
};

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
