#include "platform/scene/NodeLayout.h"

#include <QScopedValueRollback>

#include <private/qqmlproperty_p.h>
#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>

#include "platform/qt/Conversions.h"
#include "platform/qt/ItemTree.h"
#include "platform/qt/MatrixTransform.h"

namespace Platform {
namespace {

void ReleaseTemplateAnchors(QQuickItem& item) {
  QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
  if (anchors == nullptr) return;
  // Or `anchors.fill: parent` would take hold again with the next parent.
  for (int index = 0; index < anchors->metaObject()->propertyCount(); ++index) {
    QQmlPropertyPrivate::removeBinding(anchors, QQmlPropertyIndex(index));
  }
  for (const auto reset : {&QQuickAnchors::resetFill, &QQuickAnchors::resetCenterIn, &QQuickAnchors::resetLeft,
                           &QQuickAnchors::resetRight, &QQuickAnchors::resetTop, &QQuickAnchors::resetBottom,
                           &QQuickAnchors::resetHorizontalCenter, &QQuickAnchors::resetVerticalCenter}) {
    (anchors->*reset)();
  }
}

void ReadPoint(const QQuickItem& item, const char* name, Vector2& point) {
  if (const QVariant value = item.property(name); value.isValid()) point = FromQt(value.toPointF());
}

}  // namespace

NodeLayout::NodeLayout(QQuickItem& item) : _item(item) {
  ReadPoint(item, "pivot", Pivot);
  ReadPoint(item, "anchorMin", AnchorMin);
  AnchorMax = AnchorMin;
  ReadPoint(item, "anchorMax", AnchorMax);
}

Vector2 NodeLayout::ParentSize() const {
  const QQuickItem* parent = ParentOf(_item);
  return parent != nullptr ? FromQt(parent->size()) : Vector2();
}

Vector2 NodeLayout::AnchorPoint() const { return ParentSize() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot); }

QPointF NodeLayout::PivotInItem() const { return {_item.width() * Pivot.X, _item.height() * (1 - Pivot.Y)}; }

Vector2 NodeLayout::AnchoredPosition() const {
  const Vector2 fromTopLeft = FromQt(_item.position() + PivotInItem());
  return Vector2{fromTopLeft.X, ParentSize().Y - fromTopLeft.Y} - AnchorPoint();
}

Vector2 NodeLayout::SizeDelta() const { return FromQt(_item.size()) - ParentSize() * (AnchorMax - AnchorMin); }

void NodeLayout::Place(Vector2 anchoredPosition, Vector2 sizeDelta) {
  _position = anchoredPosition;
  _sizeDelta = sizeDelta;
  if (!_parentWatch) {
    const QScopedValueRollback applying(_applying, true);
    ReleaseTemplateAnchors(_item);
    connect(&_item, &QQuickItem::parentChanged, this, &NodeLayout::WatchParent);
    WatchParent();
  }
  Apply();
}

void NodeLayout::WatchParent() {
  _parentWatch = std::make_unique<QObject>();
  if (const QQuickItem* parent = _item.parentItem()) {
    connect(parent, &QQuickItem::widthChanged, _parentWatch.get(), [this] { OnParentResized(); });
    connect(parent, &QQuickItem::heightChanged, _parentWatch.get(), [this] { OnParentResized(); });
  }
}

void NodeLayout::OnParentResized() {
  // A row, a column or a grid has placed its children already when it takes its new size, which follows from them: a
  // place kept from before would pull a child out of its slot, further with each sibling that comes or goes.
  const QQuickItem* parent = _item.parentItem();
  Apply(!(parent != nullptr && parent->inherits("QQuickBasePositioner")));
}

void NodeLayout::OnResized() {
  // A node that sizes itself, such as a label, grows around its pivot.
  if (_parentWatch && !_applying) Place(_position, SizeDelta());
  if (_transform != nullptr) UpdateTransform();
}

void NodeLayout::Apply(bool withPosition) {
  const QScopedValueRollback applying(_applying, true);
  const Vector2 size = _sizeDelta + ParentSize() * (AnchorMax - AnchorMin);
  // Writing an unchanged size would stop the item from sizing itself.
  constexpr float tolerance = 0.001f;
  if (std::abs(size.X - _item.width()) > tolerance) _item.setWidth(size.X);
  if (std::abs(size.Y - _item.height()) > tolerance) _item.setHeight(size.Y);

  if (!withPosition) return;
  const Vector2 pivot = AnchorPoint() + _position;
  _item.setPosition(QPointF(pivot.X, ParentSize().Y - pivot.Y) - PivotInItem());
}

void NodeLayout::UpdateTransform() {
  if (_transform == nullptr) _transform = new MatrixTransform(_item);
  const QPointF pivot = PivotInItem();
  _transform->Set(QTransform()
                      .translate(pivot.x(), pivot.y())
                      .rotate(-Rotation)
                      .scale(Scale.X, Scale.Y)
                      .translate(-pivot.x(), -pivot.y()));
}

}  // namespace Platform
