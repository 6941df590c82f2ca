/*
 * Keeps the numbers in the top bar apart from the player's real ones, and closes the gap with
 * flying particles. `Initialize` copies the real values into the model and `Mirror` follows their
 * changes, or just marks them while `IsManual()` holds. `AnimateCurrency` sends particles for a
 * gain, `OnParticleArrived` raises the shown value with them, and `Finish` sets the end value and
 * calls `Resync`. The active window decides on visibility, layer, buttons and slots through
 * `OnActiveWindowChanged`. Slots that show for a while have their timers in `_temporaryShows`.
 */
#include "ui/topbar/TopBarComponentPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/audiosignals/AudioSignals.h"
#include "engine/audiosignals/GenericAudioSignals.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/profilemanager/IProfileManager.h"
#include "framework/settings/ISettingsManager.h"
#include "ui/bag/IInventoryService.h"
#include "ui/bag/InventoryPopUpController.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/TargetedParticleEmitter.h"
#include "ui/topbar/IShopWindowOpener.h"
#include "ui/topbar/ITopBarFeed.h"

using CV::Framework::Core::WindowSystem::Windows::IWindowController;

using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpController;
using Plumtide::Scenes::Generic::UI::Inventory::InventoryPopUpModel;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    ITargetedParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    MovingParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;
using Plumtide::Scenes::Generic::UI::TopBar::Attaching::ITopBarAttachable;
using Plumtide::Scenes::Generic::UI::TopBar::Attaching::ITopBarCustomAttachable;
using Plumtide::Scenes::Generic::UI::TopBar::Attaching::ITopBarHider;
using Plumtide::Scenes::Generic::UI::TopBar::Attaching::ITopBarInteractable;
using Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyType;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::ToTopBarCurrency;
using Plumtide::Scenes::Generic::UI::TopBar::Domain::WindowOverrideSettings;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Generic::UI::TopBar::Domain {
namespace {

// Gives the number of particles that stand for a gain. An exponent below 1 flattens large gains:
// 100 coins give (3 * 100)^0.33, about 6.6, so 7 particles. The difference must be positive; it
// then rounds up to at least 1 before the cap, and `AnimateCurrency` divides by the result.
struct TopBarCurrencyAnimationData {
  int ParticlesFor(std::int64_t difference) const {
    const float amount = std::pow(ParticleAmountMultiplier * static_cast<float>(difference), ParticleAmountExponent);
    return static_cast<int>(std::min<float>(std::ceil(amount), TopBarComponentPresenter::MaxParticles));
  }

  RewardParticleType ParticleType;
  float ParticleAmountMultiplier;
  float ParticleAmountExponent;
};

}  // namespace
}  // namespace Plumtide::Scenes::Generic::UI::TopBar::Domain

using Plumtide::Scenes::Generic::UI::TopBar::Domain::TopBarCurrencyAnimationData;

namespace Plumtide::Scenes::Generic::UI::TopBar {
namespace {

/// How much longer a slot stays than its particles are sent for.
constexpr Seconds SlotLingerTime = 1.3s;

TopBarCurrencyAnimationData AnimationDataOf(TopBarCurrencyType currency) {
  switch (currency) {
    case TopBarCurrencyType::Coins:
      return {RewardParticleType::CoinStream, 3, 0.33f};
    case TopBarCurrencyType::Diamonds:
      return {RewardParticleType::Diamonds, 2, 0.5f};
    case TopBarCurrencyType::Energy:
      return {RewardParticleType::CardStream, 1, 1};
    case TopBarCurrencyType::Experience:
      return {RewardParticleType::Stars, 2, 0.25f};
    case TopBarCurrencyType::Supplies:
      return {RewardParticleType::Supplies, 1, 1};
    // These share one particle type, so `Launch` fetches the sprite of the currency itself.
    default:
      return {RewardParticleType::Collectibles, 1, 1};
  }
}

void PlayRewardSound(ISignalSender& signals, TopBarCurrencyType currency) {
  using namespace Engine::Audio::Signals::Rewards;
  switch (currency) {
    case TopBarCurrencyType::Coins:
      return signals.SendEmpty<RewardCoins>();
    case TopBarCurrencyType::Energy:
      return signals.SendEmpty<RewardEnergy>();
    case TopBarCurrencyType::Diamonds:
      return signals.SendEmpty<RewardDiamonds>();
    case TopBarCurrencyType::Experience:
      signals.SendEmpty<RewardExperience>();
      return signals.SendEmpty<Signals::Audio::Stingers::ExperienceGained>();
    case TopBarCurrencyType::Supplies:
      return signals.SendEmpty<RewardSupplies>();
    default:
      return signals.SendEmpty<RewardCollectibles>();
  }
}

// One object serves every window that brings no settings, so a change to it would show under all
// of them.
const std::shared_ptr<TopBarAttachmentSettings>& DefaultTopBarSettings() {
  static const auto settings = std::make_shared<TopBarAttachmentSettings>();
  return settings;
}

}  // namespace

// The base gets its copy of `model` before the pointer is moved into `_model`, as bases are
// initialized first.
TopBarComponentPresenter::TopBarComponentPresenter(
    Ref<TopBarComponentView> view, std::shared_ptr<TopBarComponentModel> model, Action openSettingsPopUp,
    std::shared_ptr<TopBarAttachmentSettings> inventoryAttachmentSettings)
    : PanelPresenter(std::move(view), model),
      _model(std::move(model)),
      _openSettingsPopUp(std::move(openSettingsPopUp)),
      _inventoryAttachmentSettings(std::move(inventoryAttachmentSettings)) {}

void TopBarComponentPresenter::OnApplyView(TopBarComponentView& view) {
  view.AddButtonClicked.Subscribe(this, &TopBarComponentPresenter::OnAddButtonClicked);
  view.SetLevelOpensProfile(static_cast<bool>(_profileManager));
  view.LevelButton->Clicked.Subscribe(this, [this] {
    if (_profileManager) _profileManager->ShowProfilePopUp();
  });
  view.SettingsButton->Clicked.Subscribe(this, &TopBarComponentPresenter::OnSettingsButtonClicked);
  view.InventoryButton->Clicked.Subscribe(this, &TopBarComponentPresenter::OnInventoryButtonClicked);
  _model->AttachmentSettings = DefaultTopBarSettings();
}

// A model that already has its currencies is not set up again, which would subscribe to every
// value twice.
void TopBarComponentPresenter::OnInjected() {
  if (_model->TopBarCurrencies.empty()) Initialize();
}

void TopBarComponentPresenter::Initialize() {
  std::vector currencies{TopBarCurrencyType::Experience};
  for (const auto& currency : Enumerators<CurrencyType>) {
    if (currency.Value != CurrencyType::None) currencies.push_back(ToTopBarCurrency(currency.Value));
  }
  for (const TopBarCurrencyType currency : currencies) {
    _model->TopBarCurrencies[currency] = std::make_shared<ReactiveProperty<std::int64_t>>(*RealValue(currency));
    RealValue(currency).Changed().Subscribe(this, [this, currency] { Mirror(currency); });
  }
  const std::int64_t experience = GetCurrencyCount(TopBarCurrencyType::Experience);
  _model->PotentialExperience = experience;

  // The shown values must be in the model by now: an active window may use the bar from within
  // `SetTopBar`, and `Shown` throws for a currency that has no entry.
  _windowManager->ActiveWindowChangedEvent.Subscribe(this, &TopBarComponentPresenter::OnActiveWindowChanged);
  OnActiveWindowChanged(_windowManager->GetActiveWindow());

  View->LevelFillComponent->Initialize(_feed->PlayerLevelSegment(), experience);
  View->PotentialLevelFillComponent->Initialize(_feed->PlayerLevelSegment(), *_model->PotentialExperience);
  View->OnModelInitialized();
}

// The shown values

const ReactiveProperty<std::int64_t>& TopBarComponentPresenter::RealValue(TopBarCurrencyType currency) const {
  if (currency == TopBarCurrencyType::Experience) return _playerModel->Experience();
  auto& held = _realValues[currency];
  // Asked for once and then kept, so later reads use the same property that `Initialize`
  // subscribed to.
  if (!held) held = _inventoryService->GetCurrencyProperty(ToCurrency(currency));
  return *held;
}

void TopBarComponentPresenter::Mirror(TopBarCurrencyType currency) {
  if (IsManual()) {
    // The held number stays as it is. The mark is worked out anew at each change, so it clears if
    // the real value comes back to the shown one.
    _model->ChangedCurrencyTypes[currency] = *RealValue(currency) != GetCurrencyCount(currency);
  } else {
    _model->Shown(currency) = *RealValue(currency);
  }
}

void TopBarComponentPresenter::UpdateCurrency(TopBarCurrencyType currency) {
  _model->Shown(currency) = *RealValue(currency);
  _model->ChangedCurrencyTypes[currency] = false;
}

void TopBarComponentPresenter::Resync() {
  // A resync now would jump ahead of particles in flight or break a hold. `Finish` and
  // `ReturnManualOperationHandle` try again when theirs has ended.
  if (IsAnimating() || IsManual()) return;
  for (const auto& [currency, shown] : _model->TopBarCurrencies) UpdateCurrency(currency);
}

bool TopBarComponentPresenter::HasChangedValues() const {
  return std::ranges::any_of(_model->ChangedCurrencyTypes, [](const auto& entry) { return entry.second; });
}

// Each call gives a new number, so several callers can hold the bar at once and give back just
// their own.
std::uint32_t TopBarComponentPresenter::GetManualOperationHandle() {
  _model->ManualOperationHandles.insert(_currentHandleIndex);
  return _currentHandleIndex++;
}

void TopBarComponentPresenter::ReturnManualOperationHandle(std::uint32_t handleIndex) {
  if (IsDisposed()) return;
  _model->ManualOperationHandles.erase(handleIndex);
  Resync();
}

void TopBarComponentPresenter::UpdatePotentialExperience() {
  // With 1200 earned and 300 waiting in the mails this gives 1500. `Initialize` leaves the mails
  // out, so their part shows only after a call of this.
  _model->PotentialExperience = *_playerModel->Experience() + _feed->UnclaimedExperience();
}

// The active window

void TopBarComponentPresenter::OnActiveWindowChanged(Ref<IWindowController> window) {
  _model->IsVisible = dynamic_cast<ITopBarHider*>(window.Get()) == nullptr;
  // A hidden bar keeps its slots, layer and settings until a window comes that shows it.
  if (!*_model->IsVisible) return;
  // This has to come before `SetTopBar`, or it would clear the currencies that the window chooses
  // there.
  SetDisplayedCurrencies({});

  // With no active window the casts give null, so the bar goes to its own layer with the default
  // settings.
  const bool attaches = dynamic_cast<ITopBarAttachable*>(window.Get()) != nullptr;
  _model->WindowSortingOverrideSettings =
      attaches ? std::make_shared<const WindowOverrideSettings>(window->Layer()) : nullptr;

  const auto* custom = dynamic_cast<ITopBarCustomAttachable*>(window.Get());
  const auto settings = custom != nullptr ? custom->GetTopBarAttachmentSettings() : nullptr;
  _model->AttachmentSettings = settings ? settings : DefaultTopBarSettings();

  if (auto* interactable = dynamic_cast<ITopBarInteractable*>(window.Get())) interactable->SetTopBar(*this);
}

void TopBarComponentPresenter::SetAttachmentSettings(std::shared_ptr<TopBarAttachmentSettings> settings) {
  // The notice is forced because a caller may pass the same object again with other fields, which
  // a comparison of pointers would not notice.
  _model->AttachmentSettings.SetAndForceNotify(std::move(settings));
}

// The slots

void TopBarComponentPresenter::SetDisplayedCurrencies(const std::vector<CurrencyType>& currencyTypes,
                                                      bool overrideTemp) {
  // Sets the lasting slots, without `None` and duplicates. A currency named here loses its timer
  // and so stays. Those still on a timer are put after the others, unless `overrideTemp` drops
  // them: {Coins, Coins, None} while Energy is on a timer gives {Coins, Energy}, or {Coins} with
  // `overrideTemp`.
  if (IsDisposed()) return;
  std::vector<CurrencyType> shown;
  for (const CurrencyType currency : currencyTypes) {
    if (currency != CurrencyType::None && std::ranges::count(shown, currency) == 0) shown.push_back(currency);
    StopHiding(currency);
  }
  while (overrideTemp && !_temporaryShows.empty()) StopHiding(_temporaryShows.back().first);
  for (const auto& [currency, show] : _temporaryShows) shown.push_back(currency);
  _model->ShownCurrencies.SetAndForceNotify(std::move(shown));
}

void TopBarComponentPresenter::ShowCurrencyTemporarily(Seconds time, const std::vector<CurrencyType>& currencyTypes) {
  for (const CurrencyType currency : currencyTypes) {
    if (currency == CurrencyType::None) continue;
    std::vector<CurrencyType> shown = CurrentShownCurrencies();
    const bool isNew = std::ranges::count(shown, currency) == 0;
    if (isNew) {
      shown.push_back(currency);
      _model->ShownCurrencies = std::move(shown);
    }
    // A slot that was already there without a timer is a lasting one and must not get one, or it
    // would vanish from the window that asked for it.
    if (isNew || _temporaryShows.contains(currency)) HideAfter(currency, time);
  }
}

void TopBarComponentPresenter::HideAfter(CurrencyType currency, Seconds time) {
  TemporaryShow& show = _temporaryShows[currency];
  // The later end wins: with 2 s left, a request for 1 s changes nothing, while one for 3 s starts
  // the wait anew.
  if (show.Wait.IsRunning() && show.Duration - show.Wait.Elapsed() > time) return;

  const auto hide = [this, currency] {
    _temporaryShows.erase(currency);
    std::vector<CurrencyType> shown = CurrentShownCurrencies();
    std::erase(shown, currency);
    _model->ShownCurrencies = std::move(shown);
  };
  show.Wait.Cancel();
  show = {After(time, {this, hide}), time};
}

// Forgets the timer but leaves the slot in the model; a caller that wants it gone must set
// `ShownCurrencies` itself.
void TopBarComponentPresenter::StopHiding(CurrencyType currency) {
  if (TemporaryShow* show = Find(_temporaryShows, currency)) show->Wait.Cancel();
  _temporaryShows.erase(currency);
}

// Fly-ins

Seconds TopBarComponentPresenter::AnimateCurrency(TopBarCurrencyType currency, Vector2 origin, WindowLayer layer,
                                                  Action onParticleEmit, int sortingOrder, Seconds time) {
  const Callback<Vector2()> fixed(this, [origin] { return origin; });
  return AnimateCurrency(currency, fixed, layer, std::move(onParticleEmit), sortingOrder, time);
}

Seconds TopBarComponentPresenter::AnimateCurrency(TopBarCurrencyType currency, Callback<Vector2()> originGetter,
                                                  WindowLayer layer, Action onParticleEmit, int sortingOrder,
                                                  Seconds time) {
  if (!View) return 0s;
  const std::int64_t difference = *RealValue(currency) - GetCurrencyCount(currency);
  // A loss or an unchanged value has nothing to fly in, so the number jumps and the caller has no
  // time to wait.
  if (difference <= 0) {
    _model->Shown(currency) = *RealValue(currency);
    return 0s;
  }

  // Experience has no slot to open, as the level bar shows it. For the others the slot outlasts
  // the sending: 2 s of particles keep it for 3.3 s.
  if (currency != TopBarCurrencyType::Experience)
    ShowCurrencyTemporarily(time + SlotLingerTime, {ToCurrency(currency)});
  // Entered before `Launch`, so the fly-in counts as running while its sprite and emitter are
  // still being loaded.
  _model->CurrentAnimatingCurrencyTypes.insert(currency);
  _model->ChangedCurrencyTypes[currency] = false;

  const TopBarCurrencyAnimationData data = AnimationDataOf(currency);
  const FlyIn flyIn{currency, GetCurrencyCount(currency), difference, data.ParticleType, data.ParticlesFor(difference)};
  const auto settings = std::make_shared<MovingParticleEmitSettings>(originGetter, View->GetAnimationTarget(currency));
  settings->ParticleAmount = flyIn.Particles;
  settings->Interval = time / flyIn.Particles;
  settings->SortingLayer = layer;
  settings->SortingOrder = sortingOrder;
  settings->OnParticleEmit = std::move(onParticleEmit);
  settings->OnParticleComplete = {this, [this, flyIn](int arrived) { OnParticleArrived(flyIn, arrived); }};
  // Not awaited: the time given back is that of the sending and leaves out any loading before it.
  Launch(flyIn, settings);
  return time;
}

Task<> TopBarComponentPresenter::Launch(FlyIn flyIn, std::shared_ptr<ITargetedParticleEmitSettings> settings) {
  // `StopAnimatingNew` cannot reach an emitter that is still being loaded. A count that has
  // changed by the end of this method shows that a stop came meanwhile, and it is then passed on.
  const int stopCount = _stopCount;
  if (flyIn.ParticleType == RewardParticleType::Collectibles) {
    settings->Sprite = co_await _genericUiFactory->GetCurrencySprite(ToCurrency(flyIn.Currency));
  }
  const auto emitter =
      co_await _genericUiFactory->RequestTargetedParticleEmitter(flyIn.ParticleType, View->ParticleParent);
  // Without particles the gain must still be shown and the entry of the running fly-in removed, or
  // it would block later resyncs.
  if (!emitter) co_return Finish(flyIn);

  settings->OnAnimationComplete = {this, [this, flyIn, emitter] {
                                     std::erase(_activeParticleEmitters, emitter);
                                     Finish(flyIn);
                                   }};
  // Listed before it gets its model, so that an emitter which ends at once finds itself there to
  // be erased.
  _activeParticleEmitters.push_back(emitter);
  emitter->ApplyModel(settings);
  if (stopCount != _stopCount) emitter->StopAnimatingNew();
}

void TopBarComponentPresenter::OnParticleArrived(const FlyIn& flyIn, int arrived) {
  // Works from the start value and the number arrived so far, so rounding errors do not add up.
  // From 100 with a gain of 50 and 4 particles, the first gives 12.5 and shows 112, the third
  // gives 37.5 and shows 138, the last shows 150.
  const double step = static_cast<double>(flyIn.Difference) * arrived / flyIn.Particles;
  // Ties go to the even number.
  _model->Shown(flyIn.Currency) = flyIn.From + std::llrint(step);
  PlayRewardSound(*_signalSender, flyIn.Currency);
}

void TopBarComponentPresenter::Finish(const FlyIn& flyIn) {
  const std::int64_t reached = flyIn.From + flyIn.Difference;
  _model->Shown(flyIn.Currency) = reached;
  // The real value may have moved on since the start, and the mark keeps that known if `Resync`
  // cannot act yet.
  _model->ChangedCurrencyTypes[flyIn.Currency] = reached != *RealValue(flyIn.Currency);
  // `extract` takes out one entry, where `erase` by key would also end other running fly-ins of
  // this currency.
  _model->CurrentAnimatingCurrencyTypes.extract(flyIn.Currency);
  Resync();
}

void TopBarComponentPresenter::StopAnimatingNew() {
  // Tells each `Launch` still waiting for its emitter that it has to stop too.
  ++_stopCount;
  // A copy, as an emitter that has nothing under way ends at once.
  for (const auto& emitter : std::vector(_activeParticleEmitters)) {
    if (emitter) emitter->StopAnimatingNew();
  }
}

// Buttons

void TopBarComponentPresenter::OnAddButtonClicked() {
  if (_shopWindowOpener) _shopWindowOpener->OpenShop();
}

void TopBarComponentPresenter::OnSettingsButtonClicked() {
  // An action given to the constructor takes the place of the settings manager; with neither, the
  // click does nothing.
  if (_openSettingsPopUp) return _openSettingsPopUp();
  if (_settingsManager) _settingsManager->ShowSettingsPopUp();
}

void TopBarComponentPresenter::OnInventoryButtonClicked() {
  const auto parameters = std::make_shared<InventoryPopUpModel::Parameters>();
  // The pop-up gets the settings that this bar was built with, so the owner of the bar decides how
  // it looks over the inventory.
  parameters->CustomTopBarSettings = _inventoryAttachmentSettings;
  _windowManager->Open<InventoryPopUpController>(parameters);
}

}  // namespace Plumtide::Scenes::Generic::UI::TopBar
