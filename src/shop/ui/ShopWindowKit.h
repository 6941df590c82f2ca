#pragma once

// What any shop window is made of: tiles for the categories and bundles of the in-game shop, a builder that puts them
// into their containers, and a controller that fills a window with them and starts purchases from their clicks.

#include <memory>
#include <vector>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/container/Container.h"
#include "platform/container/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "shop/IShopService.h"
#include "shop/ShopSignals.h"
#include "shop/catalog/IShopModel.h"
#include "shop/purchasing/PriceResolver.h"

namespace CV::Framework::Shop::UI {

enum class BundleViewSize { Undefined, Small, Large };
DESCRIBE_ENUM(BundleViewSize, Undefined, Small, Large)

enum class ShopUiLogType { General, Data };
DESCRIBE_ENUM(ShopUiLogType, General, Data)

/// A tile of a shop window.
class ShopWindowElement : public Component {
 public:
  Node& Rect() const { return GetNode(); }
};

class BundleView : public ShopWindowElement {
 public:
  const std::shared_ptr<Shop::Data::Entities::Bundle>& Bundle() const { return _bundle; }
  Label& AmountText() const { return *_amountText; }
  Label& NameText() const { return *_nameText; }
  Label& PriceText() const { return *_priceText; }
  void Init(std::shared_ptr<Shop::Data::Entities::Bundle> bundle);

  Event<Ref<BundleView>> Clicked;

 protected:
  void Awake() override;
  /// Tells who listens which tile was clicked.
  virtual void OnPointerClick() { Clicked.Raise(this); }
  virtual void OnInit() {}

 private:
  Wired<Label> _amountText{this, "amountText"};
  Wired<Label> _nameText{this, "nameText"};
  Wired<Label> _priceText{this, "priceText"};
  Wired<Button> _clickArea{this, "clickArea"};
  std::shared_ptr<Shop::Data::Entities::Bundle> _bundle;
};

class CategoryView : public ShopWindowElement {
 public:
  Node& SmallBundleContainer() const { return *_smallBundleContainer; }
  Node& LargeBundleContainer() const { return *_largeBundleContainer; }
  const std::shared_ptr<Shop::Data::Entities::Category>& Category() const { return _category; }
  void Init(std::shared_ptr<Shop::Data::Entities::Category> category);

 protected:
  virtual void OnInit() {}

 private:
  Wired<Node> _largeBundleContainer{this, "largeBundleContainer"};
  Wired<Node> _smallBundleContainer{this, "smallBundleContainer"};
  std::shared_ptr<Shop::Data::Entities::Category> _category;
};

namespace Windows {

class IShopWindowModel {
 public:
  virtual ~IShopWindowModel() = default;
};

class IShopWindow {
 public:
  virtual ~IShopWindow() = default;
  /// The parent of the category tiles.
  virtual Node& Content() const = 0;
};

template <class TModel>
class ShopWindow : public WindowSystem::Windows::WindowView<TModel>, public IShopWindow {
 public:
  Node& Content() const override { return *_content; }

 private:
  Wired<Node> _content{this, "content"};
};

}  // namespace Windows

namespace Creation {

class IBundleViewFactory {
 public:
  virtual ~IBundleViewFactory() = default;
  /// Made under the parent, and initialised with the bundle.
  virtual Task<Ref<BundleView>> CreateBundle(std::shared_ptr<Shop::Data::Entities::Bundle> bundle,
                                             Ref<Node> parent) = 0;
};

class ICategoryViewFactory {
 public:
  virtual ~ICategoryViewFactory() = default;
  virtual Task<Ref<CategoryView>> CreateCategory(std::shared_ptr<Shop::Data::Entities::Category> category,
                                                 Ref<Node> parent) = 0;
};

}  // namespace Creation

class IShopWindowContentBuilder {
 public:
  virtual ~IShopWindowContentBuilder() = default;
  /// Destroys what the container holds, and builds into it from now on.
  virtual void Begin(Ref<Node> container) = 0;
  virtual void Complete() = 0;
  virtual Task<Ref<CategoryView>> AddCategory(std::shared_ptr<Shop::Data::Entities::Category> category) = 0;
  /// Into the latest category. `Undefined` makes its first bundle large and the others small.
  virtual Task<Ref<BundleView>> AddBundle(std::shared_ptr<Shop::Data::Entities::Bundle> bundle,
                                          BundleViewSize size) = 0;
};

/// One build at a time, for every shop window of its scene.
class ShopWindowContentBuilder final : public Object, public IShopWindowContentBuilder {
 public:
  DESCRIBE_BASES(ShopWindowContentBuilder, IShopWindowContentBuilder)

  void Begin(Ref<Node> container) override;
  void Complete() override;
  Task<Ref<CategoryView>> AddCategory(std::shared_ptr<Shop::Data::Entities::Category> category) override;
  Task<Ref<BundleView>> AddBundle(std::shared_ptr<Shop::Data::Entities::Bundle> bundle, BundleViewSize size) override;

 private:
  Inject<Creation::IBundleViewFactory> _bundleViewFactory;
  Inject<Creation::ICategoryViewFactory> _categoryViewFactory;
  int _categoryItemCounter = 0;
  Ref<CategoryView> _currentCategory;
  Ref<Node> _container;
};

/// Fills its window with a tile for each category of the in-game shop and each of their bundles, again whenever the
/// catalog changes. A fill that a later one has overtaken stops, so the window shows the latest catalog once.
template <class TView, class TModel>
class ShopWindowController : public WindowSystem::Windows::WindowController<TView, TModel> {
 protected:
  virtual Nio::DeliveryType DeliveryType() const { return Nio::DeliveryType::direct; }
  virtual Task<> CreateContent();
  virtual void Buy(Ref<BundleView> bundleView);
  virtual void OnBuyStart(const std::shared_ptr<Shop::Data::Entities::Bundle>& /*bundle*/,
                          const std::shared_ptr<Data::Entities::Price>& /*price*/, Nio::DeliveryType /*deliveryType*/) {
  }
  virtual void OnBuyComplete(const BuyCompleteSignal& /*signal*/) { _purchaseInProgress = false; }

  void OnApplyView(TView& view) override;
  void OnCloseView(TView& view) override;

  Task<Ref<CategoryView>> CreateCategoryView(std::shared_ptr<Shop::Data::Entities::Category> category);
  /// Whether the fill that was numbered so is still the latest.
  bool IsCurrentFill(int fill) const { return fill == _fill && this->View; }
  int CurrentFill() const { return _fill; }
  void Track(const Ref<BundleView>& tile) {
    tile->Clicked.Subscribe(_tileClicks, [this](Ref<BundleView> clicked) { OnBundleClick(std::move(clicked)); });
    BundleViews.push_back(tile);
  }
  virtual void OnBundleClick(Ref<BundleView> bundleView) { Buy(std::move(bundleView)); }

  Inject<IShopWindowContentBuilder> ContentBuilder;
  Inject<IShopModel> ShopModel;
  Inject<IShopService> ShopService;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<IPriceResolver> PriceResolver;

  std::vector<Ref<CategoryView>> CategoryViews;
  std::vector<Ref<BundleView>> BundleViews;
  bool _purchaseInProgress = false;

 private:
  Task<> FillShopContent();
  void BuyCompleteHandler(const BuyCompleteSignal& signal) { OnBuyComplete(signal); }
  /// Every change of the catalog builds the window anew.
  void ShopUpdatedHandler(const ShopUpdatedSignal& /*signal*/) { FillShopContent(); }

  Scope _whileOpen{this};
  Scope _tileClicks{this};
  int _fill = 0;
};

template <class TView, class TModel>
void ShopWindowController<TView, TModel>::OnApplyView(TView& /*view*/) {
  FillShopContent();
  SignalSubscriber->template Subscribe<BuyCompleteSignal>(
      _whileOpen, [this](const BuyCompleteSignal& signal) { BuyCompleteHandler(signal); });
  SignalSubscriber->template Subscribe<ShopUpdatedSignal>(
      _whileOpen, [this](const ShopUpdatedSignal& signal) { ShopUpdatedHandler(signal); });
}

template <class TView, class TModel>
Task<> ShopWindowController<TView, TModel>::FillShopContent() {
  const int fill = ++_fill;
  CategoryViews.clear();
  BundleViews.clear();
  _tileClicks.Renew();
  ContentBuilder->Begin(&this->View->Content());
  co_await CreateContent();
  if (IsCurrentFill(fill)) ContentBuilder->Complete();
}

template <class TView, class TModel>
Task<Ref<CategoryView>> ShopWindowController<TView, TModel>::CreateCategoryView(
    std::shared_ptr<Shop::Data::Entities::Category> category) {
  const int fill = _fill;
  Ref<CategoryView> tile = co_await ContentBuilder->AddCategory(std::move(category));
  if (!IsCurrentFill(fill)) {
    if (tile) tile->GetNode().Destroy();
    co_return nullptr;
  }
  if (tile) CategoryViews.push_back(tile);
  co_return tile;
}

template <class TView, class TModel>
Task<> ShopWindowController<TView, TModel>::CreateContent() {
  const auto shop = ShopModel->InGameShopCategory();
  if (!shop) co_return;
  const int fill = _fill;
  for (const auto& category : shop->Subcategories()) {
    if (!co_await CreateCategoryView(category)) co_return;
    for (const auto& bundle : category->Bundles()) {
      const Ref<BundleView> tile = co_await ContentBuilder->AddBundle(bundle, BundleViewSize::Undefined);
      if (!IsCurrentFill(fill)) {
        if (tile) tile->GetNode().Destroy();
        co_return;
      }
      if (tile) Track(tile);
    }
  }
}

void LogSkippedPurchase(const BundleView* bundleView);
void LogUnresolvedPrice(const BundleView* bundleView);

template <class TView, class TModel>
void ShopWindowController<TView, TModel>::Buy(Ref<BundleView> bundleView) {
  if (_purchaseInProgress) return LogSkippedPurchase(bundleView.Get());
  const auto price =
      bundleView && bundleView->Bundle() ? PriceResolver->TryResolvePrice(*bundleView->Bundle()) : nullptr;
  if (!price) return LogUnresolvedPrice(bundleView.Get());
  // Set first, so that a purchase that ends at once is not ignored.
  _purchaseInProgress = true;
  ShopService->Buy(*bundleView->Bundle(), *price, {.DeliveryType = DeliveryType()});
  OnBuyStart(bundleView->Bundle(), price, DeliveryType());
}

template <class TView, class TModel>
void ShopWindowController<TView, TModel>::OnCloseView(TView& /*view*/) {
  _tileClicks.Renew();
  _whileOpen.Renew();
}

}  // namespace CV::Framework::Shop::UI

namespace CV::Framework::Shop::UI::Installers {

/// The builder of the shop windows' content, one for the container that installs it.
struct ShopUiInstaller {
  static void InstallBindings(Container& container) { container.Bind<ShopWindowContentBuilder>(); }
};

}  // namespace CV::Framework::Shop::UI::Installers
