/*
 * Lifts an item out of its parent into a proxy under the stage's root, where z can order it
 * against other lifted items, and leaves a placeholder among its old siblings. The constructor
 * builds both and connects the signals. Follow copies the old parent's state to the proxy, and the
 * item's size and own visibility to the placeholder; FollowAll does this for each lift in the
 * shared list.
 */
#include "platform/scene/SortingLift.h"

#include <private/qquickitem_p.h>

#include "platform/host/Stage.h"
#include "platform/qt/ItemTree.h"
#include "platform/qt/MatrixTransform.h"

namespace Platform {
namespace {

std::vector<SortingLift*> lifts;
// The room for orders within a layer. World (1) with order 5 gives 1,000,005, still below Sky (2)
// with order 0 at 2,000,000.
constexpr qreal OrdersPerLayer = 1'000'000;

}  // namespace

SortingLift::SortingLift(QQuickItem& item)
    : _item(&item), _proxy(new LiftProxy), _placeholder(new LiftPlaceholder), _transform(new MatrixTransform(*_proxy)) {
  QQuickItem* parent = item.parentItem();
  _placeholder->Lifted = &item;
  _placeholder->setPosition(item.position());
  _placeholder->setParentItem(parent);
  // stackBefore works only between siblings, so this must come before the item moves to the proxy.
  _placeholder->stackBefore(&item);
  _proxy->Placeholder = _placeholder;
  _proxy->setParentItem(&Stage::Current().Root());
  Follow();
  item.setParentItem(_proxy);

  // These cannot wait for the end of the frame: code reads sizes back, and components hear of visibility at once.
  for (const auto changed : {&QQuickItem::visibleChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    QObject::connect(parent, changed, _proxy, [this] { Follow(); });
  }
  // A row or column moves the placeholder.
  QObject::connect(_placeholder, &QQuickItem::xChanged, &item, [this] { _item->setX(_placeholder->x()); });
  QObject::connect(_placeholder, &QQuickItem::yChanged, &item, [this] { _item->setY(_placeholder->y()); });
  lifts.push_back(this);
}

SortingLift::~SortingLift() {
  std::erase(lifts, this);
  if (_item && _placeholder->parentItem() != nullptr) {
    _item->setParentItem(_placeholder->parentItem());
    _item->stackBefore(_placeholder);
  }
  delete _placeholder;
  delete _proxy;
}

qreal SortingLift::DepthOf(Sorting sorting) { return static_cast<int>(sorting.Layer) * OrdersPerLayer + sorting.Order; }

qreal SortingLift::OverEveryLayer() { return DepthOf({SortingLayer::Transition, 0}) + OrdersPerLayer; }

void SortingLift::SetSorting(Sorting sorting) {
  _sorting = sorting;
  _proxy->setZ(DepthOf(sorting));
}

void SortingLift::Follow() {
  const QQuickItem* parent = _placeholder->parentItem();
  if (parent == nullptr || !_item) return;

  // The proxy is outside the parent's branch and inherits none of its opacity, so the factors are
  // multiplied here: 0.5 within 0.5 gives 0.25.
  qreal opacity = 1;
  for (const QQuickItem* ancestor = parent; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    opacity *= ancestor->opacity();
  }
  _proxy->setOpacity(opacity);
  _proxy->setSize(parent->size());
  _proxy->setEnabled(parent->isEnabled());
  _transform->Set(ItemToWindow(*parent));
  _placeholder->setSize(_item->size());
  // The item's own flag is needed: isVisible() would also be false whenever the proxy is hidden.
  _placeholder->setVisible(QQuickItemPrivate::get(_item)->explicitVisible);
  _proxy->setVisible(parent->isVisible());
}

void SortingLift::FollowAll() {
  // An index stays usable if a handler set off by Follow adds a lift and the vector reallocates.
  for (std::size_t i = 0; i < lifts.size(); ++i) lifts[i]->Follow();
}

}  // namespace Platform
