/*
 * Gives tiles their data and puts them into the window. A tile stores its entity and then runs its
 * own OnInit. The builder works in a fixed order: Begin, then AddCategory followed by AddBundle
 * for that category's bundles, and Complete at the end. Its current category and counter carry the
 * state from one call to the next.
 */
#include "shop/ui/ShopWindowKit.h"

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Shop::UI {

void BundleView::Awake() {
  _clickArea->Clicked.Subscribe(this, [this] { OnPointerClick(); });
}

// The bundle is stored before OnInit, since the derived tile reads it there through Bundle().
void BundleView::Init(std::shared_ptr<Shop::Data::Entities::Bundle> bundle) {
  _bundle = std::move(bundle);
  OnInit();
}

void CategoryView::Init(std::shared_ptr<Shop::Data::Entities::Category> category) {
  _category = std::move(category);
  OnInit();
}

// Removes what an earlier fill left in the container. A null container skips only the clearing.
void ShopWindowContentBuilder::Begin(Ref<Node> container) {
  if (container) {
    const auto children = container->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
  }
  _categoryItemCounter = 0;
  _currentCategory = nullptr;
  _container = std::move(container);
}

// With no current category left, a later AddBundle throws until a category is added again.
void ShopWindowContentBuilder::Complete() {
  _categoryItemCounter = 0;
  _currentCategory = nullptr;
  _container = nullptr;
}

Task<Ref<CategoryView>> ShopWindowContentBuilder::AddCategory(
    std::shared_ptr<Shop::Data::Entities::Category> category) {
  // The current category changes only after the wait, so a caller must await this before adding
  // the category's bundles.
  Ref<CategoryView> tile = co_await _categoryViewFactory->CreateCategory(std::move(category), _container);
  _currentCategory = tile;
  _categoryItemCounter = 0;
  co_return tile;
}

Task<Ref<BundleView>> ShopWindowContentBuilder::AddBundle(std::shared_ptr<Shop::Data::Entities::Bundle> bundle,
                                                          BundleViewSize size) {
  // Without a given size, the first bundle of a category is large and the rest are small. The
  // counter starts again at 0 with each category.
  if (size == BundleViewSize::Undefined)
    size = _categoryItemCounter < 1 ? BundleViewSize::Large : BundleViewSize::Small;
  if (!_currentCategory) throw std::logic_error("A bundle was added before its category");
  // The container is chosen before the wait, so the tile goes to the category that was current at
  // the call.
  Node* container = nullptr;
  if (size == BundleViewSize::Small) container = &_currentCategory->SmallBundleContainer();
  if (size == BundleViewSize::Large) container = &_currentCategory->LargeBundleContainer();
  if (container == nullptr) throw std::out_of_range("size");
  Ref<BundleView> tile = co_await _bundleViewFactory->CreateBundle(std::move(bundle), container);
  ++_categoryItemCounter;
  co_return tile;
}

void LogSkippedPurchase(const BundleView* bundleView) {
  const std::string id = bundleView && bundleView->Bundle() ? std::to_string(bundleView->Bundle()->Id) : "";
  CVLog::Log(ShopUiLogType::General, LogLevel::Info, "Skip purchasing bundle {0}, another purchase in progress", id);
}

// Writes "null" where LogSkippedPurchase leaves the id empty, for a missing tile as well as for a
// tile without a bundle.
void LogUnresolvedPrice(const BundleView* bundleView) {
  const std::string id = bundleView && bundleView->Bundle() ? std::to_string(bundleView->Bundle()->Id) : "null";
  CVLog::LogError(ShopUiLogType::Data, "Unable to resolve price for bundle id '{0}'", id);
}

}  // namespace CV::Framework::Shop::UI
