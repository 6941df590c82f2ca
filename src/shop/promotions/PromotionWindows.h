/*
 * Declares the promotion windows in layers. A base view and controller turn the button and the
 * closing into events; a second pair adds price, countdown, status reports and top bar; three
 * final pairs serve generic, low energy and section unlock promotions. The parameters travel in
 * through the window's model, where both view and controller read them. A buy travels out from the
 * view's BuyEvent through OnBuy to BuyClicked, which the manager hears through an interface that
 * does not depend on the view type.
 */
#pragma once

// The windows of personal promotions: the offered bundle, its price, the offer's countdown and a buy button.

#include <memory>
#include <vector>

#include "engine/core/PtdFactory.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/time/TimerPool.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Image.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "shop/promotions/PromotionRecords.h"
#include "ui/currency/CurrencyComponentView.h"
#include "ui/currency/CurrencyData.h"
#include "ui/currency/RewardComponentView.h"
#include "ui/timers/RichTimerText.h"
#include "ui/topbar/TopBarAttaching.h"

namespace CV::Framework::Purchasing {
class IPurchaseService;
}
namespace CV::Framework::Shop {
class IPriceResolver;
}
namespace CV::Framework::PersonalPromotions {
class IPromotionsService;
class IPromotionsManager;
}  // namespace CV::Framework::PersonalPromotions
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace CV::Framework::PersonalPromotions::Window {

// Sharing ownership of the promotion keeps it alive as long as the model holds these parameters.
// The views' picture subscriptions depend on that, since they refer to the promotion without
// owning it.
struct PromotionWindowParameters : IWindowParameters {
  std::shared_ptr<Source::Items::Promotions::Promotion> Promotion;
};

using PromotionWindowModel = WindowSystem::Windows::ParameterizedWindowModel<PromotionWindowParameters>;

class PromotionWindowView : public WindowSystem::Windows::WindowView<PromotionWindowModel> {
 public:
  Button& BuyButton() const { return *_buyButton; }

  /// The window has closed, whatever closed it.
  Event<> DeclineEvent;
  // Raised on each click of the buy button, so it can come again if the window stays open after a
  // cancelled purchase.
  Event<> BuyEvent;

 protected:
  void Close() override;
  void OnStartEvent() override;

 private:
  Wired<Button> _buyButton{this, "buyButton"};
};

// Listens to the view through two scopes, so that a buy can end the decline subscription alone
// while the button goes on working.
template <class TView>
class PromotionWindowController : public WindowSystem::Windows::WindowController<TView, PromotionWindowModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 protected:
  // An override has to call this one, or neither the button nor the closing reaches the
  // controller.
  void OnApplyView(TView& view) override {
    view.DeclineEvent.Subscribe(_decline, [this] { OnDecline(); });
    view.BuyEvent.Subscribe(_viewEvents, [this] {
      // After a buy, the window's end is no decline.
      _decline.Renew();
      OnBuy();
    });
  }
  // Clears both scopes, so that the next view starts with fresh subscriptions and nothing is left
  // from the destroyed one.
  void OnViewDestroyed() override {
    _decline.Renew();
    _viewEvents.Renew();
  }
  virtual void OnBuy() {}
  // The promotion windows below leave this empty and report their decline from OnCloseView, where
  // they also know whether a buy came first.
  virtual void OnDecline() {}

 private:
  Scope _decline{this};
  Scope _viewEvents{this};
};

}  // namespace CV::Framework::PersonalPromotions::Window

namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions {

using CV::Framework::PersonalPromotions::Window::PromotionWindowModel;
using CV::Framework::PersonalPromotions::Window::PromotionWindowParameters;
using CV::Framework::Source::Items::Promotions::Promotion;

// Each of the three windows must be opened with this type, even if it needs only part of it: the
// controllers, and the section view too, cast to it without a check.
struct PTDPromotionWindowParameters : PromotionWindowParameters {
  // Must not be null: the controller reads its items directly. The manager opens no window for a
  // promotion whose bundle it cannot find.
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> Bundle;
  /// One for each of the bundle's items.
  std::vector<Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData> CurrencyData;
};

// Lets the manager deal with any of the three windows without knowing its view type. It finds this
// interface by a dynamic cast from the opened window controller.
class IPTDPromotionWindowController {
 public:
  virtual ~IPTDPromotionWindowController() = default;
  /// The top bar of the scene, once it has attached.
  virtual Ref<Generic::UI::TopBar::TopBarComponentPresenter> TopBar() const = 0;
  // Gives outside callers a way to close the window, for example once its purchase has succeeded.
  virtual void CloseWindow() = 0;

  // Raised by OnBuy before the purchase starts. The manager subscribes as soon as it has opened
  // the window.
  Event<> BuyClicked;
};

class PTDPromotionWindowView : public CV::Framework::PersonalPromotions::Window::PromotionWindowView {
 public:
  Label& PriceText() const { return *_priceText; }
  /// Counts the promotion's whole lifetime down from now; at the end `returnTimer` is called.
  void SetTimer(CV::Framework::Core::Timers::ITimer& timer, CV::Framework::UI::Timers::RichTimerText& timerText,
                std::int64_t remainingTime, Action returnTimer);

 private:
  Wired<Label> _priceText{this, "priceText"};
  Wired<Label> _lifetimeText{this, "lifetimeText"};
};

/// What the three windows share: the price, the countdown, the status words and the top bar.
template <class TView>
class PTDPromotionWindowController : public CV::Framework::PersonalPromotions::Window::PromotionWindowController<TView>,
                                     public IPTDPromotionWindowController,
                                     public Generic::UI::TopBar::Attaching::ITopBarCustomAttachable,
                                     public Generic::UI::TopBar::Attaching::ITopBarInteractable {
 public:
  // The marker that gives way to the actual price in the promotion's price text. It also serves as
  // the whole text when the promotion has none.
  static constexpr const char* PriceIndicator = "<price>";

  // Replaces the PopUp layer that the base controller would give.
  WindowLayer Layer() const override { return WindowLayer::Dialog; }
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> GetTopBarAttachmentSettings()
      const override {
    // The same settings object is handed out on every call, so it lives as long as the controller.
    // It turns the bar's shop buttons off while a promotion is shown.
    return _topBarSettings;
  }
  void SetTopBar(Generic::UI::TopBar::TopBarComponentPresenter& topBar) override;
  // Null until SetTopBar has been called, so callers have to test it.
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> TopBar() const override { return _topBarComponentPresenter; }
  void CloseWindow() override { this->Close(); }

  // Filled while the view is applied; stays null if the bundle's price cannot be resolved.
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Price> Price;
  // Taken from the parameters when the view is applied and null before that. Code that may run
  // earlier, such as SetTopBar, reads it from Parameters() instead.
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> Bundle;

 protected:
  const PTDPromotionWindowParameters& Parameters() const {
    // Model belongs to a base that depends on TView, so it has to be reached through `this->` to
    // compile.
    return static_cast<const PTDPromotionWindowParameters&>(*this->Model->Parameters);
  }
  void OnOpen() override;
  void OnApplyView(TView& view) override;
  void OnCloseView(TView& view) override;
  void OnBuy() override;

  Inject<Services::Inventory::IInventoryService> InventoryService;

 private:
  std::string PriceValue();
  void ReturnTimer();
  void ReturnTopBarHandle();

  Inject<CV::Framework::Shop::IPriceResolver> _priceResolver;
  Inject<CV::Framework::Purchasing::IPurchaseService> _purchaseService;
  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<CV::Framework::UI::Timers::RichTimerTextPool> _timerTextPool;
  Inject<CV::Framework::PersonalPromotions::IPromotionsManager> _promotionsManager;
  Inject<CV::Framework::PersonalPromotions::IPromotionsService> _promotionsService;
  Ref<Generic::UI::TopBar::TopBarComponentPresenter> _topBarComponentPresenter;
  // Zero while no handle is held. It is separate from the handle that the manager takes for the
  // time of a purchase.
  std::uint32_t _topBarOperationHandle = 0;
  // Tells OnCloseView that the user chose to buy, so the closing is not reported as a decline.
  bool _buyClicked = false;
  // Borrowed from the pool together with the text below when the view is applied. Both must go
  // back through ReturnTimer, either at the end of the countdown or when the view closes,
  // whichever is first.
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
  std::shared_ptr<CV::Framework::UI::Timers::RichTimerText> _timerText;
  std::shared_ptr<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarSettings =
      std::make_shared<Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>(
          Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings{.ShopButtonsEnabled = false});
};

// Serves every promotion that is neither a low energy nor a section unlock one.
class GenericPersonalPromotionView final : public PTDPromotionWindowView {
 public:
  const std::vector<Ref<Engine::Components::UI::RewardComponents::RewardComponentView>>& RewardComponentViews() const {
    return *_rewardComponentViews;
  }

 private:
  void OnApplyModel(PromotionWindowModel& model) override;

  Wired<Image> _backgroundImage{this, "backgroundImage"};
  /// Its caption follows the language until the promotion names one of its own.
  Wired<Label> _buyButtonLocaText{this, "buyButtonLocaText"};
  // Their number, set by the window's template, limits how many of the bundle's items can be
  // shown.
  WiredList<Engine::Components::UI::RewardComponents::RewardComponentView> _rewardComponentViews{
      this, "rewardComponentViews", {}};
  // Holds the picture subscription, so a picture that arrives late is still set while the view
  // lives.
  Scope _subscriptions{this};
};

// Has a fixed title, and shows the amount of the bundle's first item in place of a reward list.
class EnergyLowPersonalPromotionView final : public PTDPromotionWindowView {
 public:
  Label& AmountText() const { return *_amountText; }

 private:
  void OnApplyModel(PromotionWindowModel& model) override;

  Wired<Image> _backgroundImage{this, "backgroundImage"};
  Wired<CV::Framework::Localization::Core::LocalizedText> _nameLocalizedText{this, "nameLocalizedText"};
  Wired<Label> _amountText{this, "amountText"};
  Scope _subscriptions{this};
};

// Takes its currencies straight from the parameters in OnApplyModel, which is why its controller
// adds nothing to the shared one.
class UnlockSectionPersonalPromotionView final : public PTDPromotionWindowView {
 private:
  void OnApplyModel(PromotionWindowModel& model) override;

  WiredList<Engine::Components::UI::CurrencyComponents::CurrencyComponentView> _currencyComponents{
      this, "currencyComponents", {}};
};

// Its OnApplyView hides the base's, so it has to call that one first; only then is Bundle set for
// filling the rewards.
class GenericPersonalPromotionController final : public PTDPromotionWindowController<GenericPersonalPromotionView> {
 private:
  void OnApplyView(GenericPersonalPromotionView& view) override;
};

class EnergyLowPersonalPromotionController final : public PTDPromotionWindowController<EnergyLowPersonalPromotionView> {
 private:
  void OnApplyView(EnergyLowPersonalPromotionView& view) override;
};

class UnlockSectionPersonalPromotionController final
    : public PTDPromotionWindowController<UnlockSectionPersonalPromotionView> {};

/// Makes the three windows from their templates.
class PTDPromotionWindowFactory final : public Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(PTDPromotionWindowFactory, PtdFactory)

  static constexpr const char* GenericPath = "PersonalPromotions/PersonalPromotionPopUp";
  static constexpr const char* EnergyLowPath = "PersonalPromotions/EnergyLowPromotion";
  static constexpr const char* UnlockSectionPath = "PersonalPromotions/UnlockSectionPromotion";

  // Picks the template path by view type at compile time. It is defined in the .cpp, where the
  // mapper uses it.
  template <class TView>
  Task<Ref<TView>> CreatePromotionView(Ref<Node> parent);
};

/// The promotions in a scene: the manager that opens their windows, the windows' factory and their mapper, each made
/// at once.
struct PersonalPromotionsInstaller {
  static void InstallBindings(Container& container);
};

void RegisterPromotionViews();

}  // namespace Plumtide::Scenes::Clubhouse::UI::PersonalPromotions
