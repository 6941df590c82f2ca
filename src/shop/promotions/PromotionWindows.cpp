/*
 * Runs the promotion windows from opening to closing. A button click in the view becomes BuyEvent,
 * and the shared controller template turns that into a status report, a note to the manager and
 * the purchase itself. While a view is shown, the controller holds a countdown and its text from
 * pools, and after SetTopBar a top bar handle; closing gives all of them back. The small
 * per-window classes only fill in pictures, rewards or amounts. The end of the code ties each
 * controller to its view and template and registers everything with the scene.
 */
#include "shop/promotions/PromotionWindows.h"

#include "engine/extensions/NumberUtils.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/time/Epoch.h"
#include "platform/container/Container.h"
#include "platform/scene/ViewTypes.h"
#include "platform/text/Strings.h"
#include "shop/promotions/PromotionsManager.h"
#include "shop/promotions/PromotionsService.h"
#include "shop/purchasing/IPurchaseService.h"
#include "shop/purchasing/PriceResolver.h"
#include "shop/purchasing/ShownPrice.h"
#include "shop/ui/ShopHelper.h"
#include "ui/bag/IInventoryService.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/RewardComponentView.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::WindowView;
using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Price;
using Plumtide::Scenes::Clubhouse::UI::PersonalPromotions::Managers::PTDPersonalPromotionsManager;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::RewardData;

namespace CV::Framework::PersonalPromotions::Window {

void PromotionWindowView::OnStartEvent() {
  _buyButton->Clicked.Subscribe(this, [this] { BuyEvent.Raise(); });
}

// DeclineEvent goes out on every close of the view, even one after a purchase. It is the
// controller that tells the two apart, by dropping its decline subscription when a buy comes.
void PromotionWindowView::Close() {
  DeclineEvent.Raise();
  WindowView::Close();
}

}  // namespace CV::Framework::PersonalPromotions::Window

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions {

using namespace CV::Framework::Shop;
namespace PromotionStatus = CV::Framework::PersonalPromotions::PromotionStatus;
using Shop::GetTimerFormat;

namespace {

/// Shows the promotion's picture whenever it is there.
void FollowPicture(const Promotion& promotion, Image& background, Lifetime owner) {
  // The handler keeps a plain reference to the promotion, so the promotion must outlive `owner`.
  // Here the window's parameters share ownership of it. The image is held as a Ref and tested
  // before use.
  promotion.ImageReady.Subscribe(owner, [&promotion, background = Ref<Image>(&background)](bool ready) {
    if (ready && promotion.Image() && background) background->SetSprite(promotion.Image());
  });
}

}  // namespace

// The timer is given an end moment, not a length: with the clock at 1000 and a remaining time of
// 3600 it runs until 4600. So `remainingTime` must be in the same unit as Epoch::Current().
void PTDPromotionWindowView::SetTimer(CV::Framework::Core::Timers::ITimer& timer,
                                      CV::Framework::UI::Timers::RichTimerText& timerText, std::int64_t remainingTime,
                                      Action returnTimer) {
  timerText.SetCustomTimerTemplate(&GetTimerFormat);
  timerText.Init(timer, &*_lifetimeText);
  // Every opening counts the whole lifetime again.
  timer.StartTimer(CV::Framework::Core::Timers::Epoch::Current() + remainingTime, std::move(returnTimer));
}

template <class TView>
void PTDPromotionWindowController<TView>::SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) {
  // One window is given the bar again each time it becomes the active one.
  ReturnTopBarHandle();
  // Stored only after the old handle has gone back, because ReturnTopBarHandle returns it to the
  // bar remembered here.
  _topBarComponentPresenter = &topBar;
  std::vector<CurrencyType> currencies;
  // The bar shows just the currencies the bundle contains; items that are no currency are left
  // out.
  for (const auto& item : Parameters().Bundle->Items()) {
    const CurrencyType currency = InventoryService->GetCurrencyType(item->ExternalItemId);
    if (currency != CurrencyType::None) currencies.push_back(currency);
  }
  topBar.SetDisplayedCurrencies(currencies, true);
  _topBarOperationHandle = topBar.GetManualOperationHandle();
}

// Reports Triggered as the window opens. The answer follows later: Accept from OnBuy, or Decline
// from OnCloseView when there was no buy.
template <class TView>
void PTDPromotionWindowController<TView>::OnOpen() {
  const auto& promotion = *Parameters().Promotion;
  _promotionsService->SetPromotionStatus(promotion.Id, PromotionStatus::Triggered, promotion.TrackingTag);
}

// Builds the price text and, on the way, keeps the resolved price in Price, which is null if none
// could be resolved. Real money prices are worded by ShownStorePrice. Others show their first item
// alone: an amount of 500 in a currency whose localized name is "Coins" gives "500 Coins", and an
// item that is no currency gives "500 Unknown".
template <class TView>
std::string PTDPromotionWindowController<TView>::PriceValue() {
  Price = _priceResolver->TryResolvePrice(*Bundle);
  if (!Price) return "UNKNOWN";
  if (ShopIapExtensions::IsRealMoneyPrice(*Price)) {
    return CV::Framework::Purchasing::ShownStorePrice(*Bundle, *_priceResolver, *_purchaseService);
  }
  const auto items = Price->Items();
  // A price without an item has no value to show.
  if (items.empty()) return "UNKNOWN";
  const CurrencyType currency = InventoryService->GetCurrencyType(items.front()->ExternalItemId);
  const std::string name = currency == CurrencyType::None
                               ? "Unknown"
                               : CV::Framework::Localization::Core::LocalizationManager::Instance()->GetTextOrKey(
                                     Services::Inventory::InventoryServiceExtension::GetLocaKeyForCurrency(currency));
  return fmt::format("{} {}", items.front()->Amount, name);
}

template <class TView>
void PTDPromotionWindowController<TView>::OnApplyView(TView& view) {
  CV::Framework::PersonalPromotions::Window::PromotionWindowController<TView>::OnApplyView(view);
  // Must be set before PriceValue, which reads it. The windows' own OnApplyView also rely on it
  // after calling this one.
  Bundle = Parameters().Bundle;
  const std::string value = PriceValue();
  const std::string& priceTemplate = Parameters().Promotion->Price;
  // The promotion's text may wrap the price: "Only <price>!" with the value "500 Coins" becomes
  // "Only 500 Coins!". An empty text falls back to the bare marker, so the value stands alone.
  view.PriceText().SetText(Replace(priceTemplate.empty() ? PriceIndicator : priceTemplate, PriceIndicator, value));

  _timer = _timerPool->Get();
  _timerText = _timerTextPool->Get();
  // When the time runs out, the timer goes back to its pool first and then the window closes.
  // OnCloseView calls ReturnTimer again, which by then finds nothing to return.
  view.SetTimer(*_timer, *_timerText, Parameters().Promotion->RemainingTime, {this, [this] {
                                                                                ReturnTimer();
                                                                                this->Close();
                                                                              }});
}

template <class TView>
void PTDPromotionWindowController<TView>::OnBuy() {
  // Set before the purchase starts. A purchase that succeeds at once closes this window from
  // within Buy, and OnCloseView must already see the flag or it would report Decline.
  _buyClicked = true;
  const auto& promotion = Parameters().Promotion;
  _promotionsService->SetPromotionStatus(promotion->Id, PromotionStatus::Accept, promotion->TrackingTag);
  // The manager follows the purchase from here, so it must hear of it first: the purchase may end at once.
  BuyClicked.Raise();
  _promotionsService->Buy(promotion);
}

template <class TView>
void PTDPromotionWindowController<TView>::OnCloseView(TView& view) {
  CV::Framework::PersonalPromotions::Window::PromotionWindowController<TView>::OnCloseView(view);
  // The countdown would write into a view that has gone.
  ReturnTimer();
  // An offer whose countdown ran out without a buy takes this path too: it counts as declined, and
  // the next promotion gets its chance. After a buy, the manager decides what opens next.
  if (!_buyClicked) {
    const auto& promotion = *Parameters().Promotion;
    _promotionsService->SetPromotionStatus(promotion.Id, PromotionStatus::Decline, promotion.TrackingTag);
    _promotionsManager->TryOpenPromotionWindow();
  }
  ReturnTopBarHandle();
}

// Both members are emptied before their objects go back, so a repeated call cannot put the same
// timer into the pool twice.
template <class TView>
void PTDPromotionWindowController<TView>::ReturnTimer() {
  if (const auto text = std::exchange(_timerText, nullptr)) _timerTextPool->Put(text);
  if (const auto timer = std::exchange(_timer, nullptr)) _timerPool->Put(timer);
}

// Zero means that no handle is held. The handle is cleared as it is read, so each one is returned
// once, however often this is called.
template <class TView>
void PTDPromotionWindowController<TView>::ReturnTopBarHandle() {
  const std::uint32_t handle = std::exchange(_topBarOperationHandle, 0);
  if (handle != 0 && _topBarComponentPresenter) _topBarComponentPresenter->ReturnManualOperationHandle(handle);
}

// The template's members are defined in this .cpp, so each view type it is used with needs its
// line here. A new window without one would fail to link.
template class PTDPromotionWindowController<GenericPersonalPromotionView>;
template class PTDPromotionWindowController<EnergyLowPersonalPromotionView>;
template class PTDPromotionWindowController<UnlockSectionPersonalPromotionView>;

void GenericPersonalPromotionView::OnApplyModel(PromotionWindowModel& model) {
  const auto* promotion =
      dynamic_cast<const CV::Framework::PersonalPromotions::PromotionWithType*>(model.Parameters->Promotion.get());
  // The word "false" counts as no text of its own, just like an empty one, and the button then
  // keeps its caption.
  if (promotion != nullptr && !promotion->ButtonText.empty() && promotion->ButtonText != "false") {
    _buyButtonLocaText->SetTextKey("");
    _buyButtonLocaText->SetText(promotion->ButtonText);
  }
  FollowPicture(*model.Parameters->Promotion, *_backgroundImage, _subscriptions);
}

void EnergyLowPersonalPromotionView::OnApplyModel(PromotionWindowModel& model) {
  _nameLocalizedText->UpdateValue("personalpromotion_energy100_title");
  FollowPicture(*model.Parameters->Promotion, *_backgroundImage, _subscriptions);
}

void UnlockSectionPersonalPromotionView::OnApplyModel(PromotionWindowModel& model) {
  // The cast is unchecked and relies on the window having been opened with
  // PTDPromotionWindowParameters, as the manager does.
  const auto& data = static_cast<const PTDPromotionWindowParameters&>(*model.Parameters).CurrencyData;
  const auto& components = *_currencyComponents;
  // Stops at the shorter list: three currencies with two components show the first two, and spare
  // components are left as they are.
  for (std::size_t i = 0; i < data.size() && i < components.size(); ++i) components[i]->ApplyModel(data[i]);
}

void GenericPersonalPromotionController::OnApplyView(GenericPersonalPromotionView& view) {
  PTDPromotionWindowController::OnApplyView(view);
  const auto items = Bundle->Items();
  const auto& rewards = view.RewardComponentViews();
  // With four reward views and two items, the first two are filled and the last two switched off.
  // Items beyond the number of views are not shown.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    rewards[i]->GetNode().SetActive(i < items.size());
    if (i < items.size())
      rewards[i]->ApplyModel(RewardData{items[i]->ExternalItemId, static_cast<int>(items[i]->Amount)});
  }
}

void EnergyLowPersonalPromotionController::OnApplyView(EnergyLowPersonalPromotionView& view) {
  PTDPromotionWindowController::OnApplyView(view);
  const auto items = Bundle->Items();
  // Only the bundle's first item is shown, as an x and its formatted amount.
  view.AmountText().SetText(items.empty() ? "x"
                                          : "x" + Engine::Utils::NumberUtils::ToFormattedString(items.front()->Amount));
}

// The last branch takes every type not named above it, so a new view needs a branch of its own or
// it would be made from the section template. The instances come from Register below, in this same
// .cpp.
template <class TView>
Task<Ref<TView>> PTDPromotionWindowFactory::CreatePromotionView(Ref<Node> parent) {
  if constexpr (std::same_as<TView, GenericPersonalPromotionView>) {
    return InstantiateObject<TView>(GenericPath, std::move(parent));
  } else if constexpr (std::same_as<TView, EnergyLowPersonalPromotionView>) {
    return InstantiateObject<TView>(EnergyLowPath, std::move(parent));
  } else {
    return InstantiateObject<TView>(UnlockSectionPath, std::move(parent));
  }
}

namespace {

/// Tells the scene's window system how each promotion window gets its view.
class FixedPersonalPromotionMapper final : public Object, public IInitializable {
 public:
  // These pairs cover the controller types that the manager opens for promotions; a new kind of
  // window needs an entry here as well.
  void Initialize() override {
    Register<GenericPersonalPromotionController, GenericPersonalPromotionView>();
    Register<EnergyLowPersonalPromotionController, EnergyLowPersonalPromotionView>();
    Register<UnlockSectionPersonalPromotionController, UnlockSectionPersonalPromotionView>();
  }

 private:
  template <class TController, class TView>
  void Register() {
    _windowRegister->Register<TController>(_factory.Get(), &PTDPromotionWindowFactory::CreatePromotionView<TView>);
  }

  Inject<PTDPromotionWindowFactory> _factory;
  Inject<IWindowRegistration> _windowRegister;
};

}  // namespace

// NonLazy matters most for the mapper: its whole work is in Initialize, and it offers nothing that
// another class would ask for.
void PersonalPromotionsInstaller::InstallBindings(Container& container) {
  container.Bind<PTDPersonalPromotionsManager>().NonLazy();
  container.Bind<PTDPromotionWindowFactory>().NonLazy();
  container.Bind<FixedPersonalPromotionMapper>().NonLazy();
}

void RegisterPromotionViews() {
  ViewTypes::Register<GenericPersonalPromotionView, EnergyLowPersonalPromotionView,
                      UnlockSectionPersonalPromotionView>();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions
