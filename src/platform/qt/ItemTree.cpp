#include "platform/qt/ItemTree.h"

#include <QMetaMethod>
#include <algorithm>
#include <ranges>

#include <fmt/format.h>
#include <private/qobject_p.h>
#include <private/qquickitem_p.h>

#include "platform/core/EngineLog.h"
#include "platform/host/Stage.h"
#include "platform/scene/SortingLift.h"

namespace Platform {
namespace {

QQuickItem* PressTargetIn(QQuickItem& item, QPointF inWindow) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool inside = item.contains(item.mapFromScene(inWindow));
  if (item.clip() && !inside) return nullptr;

  const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* target = PressTargetIn(*child, inWindow)) return target;
  }
  return inside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) ? &item : nullptr;
}

/// The child as the tree has it: a placeholder stands for the item that it lifted, and the proxy that holds lifted
/// items is no child at all.
QQuickItem* AsTreeChild(QQuickItem* child) {
  // Both classes are final, so one look at the type tells both, which is cheaper than two casts: the tree is walked
  // often.
  const QMetaObject* type = child->metaObject();
  if (type == &LiftPlaceholder::staticMetaObject) return static_cast<LiftPlaceholder*>(child)->Lifted;
  return type == &LiftProxy::staticMetaObject ? nullptr : child;
}

}  // namespace

class SignalRelay final : public QObject {
  Q_OBJECT

 public:
  SignalRelay(QObject& source, Action action) : QObject(&source), _action(std::move(action)) {}

  Q_SLOT void Call() { CallGuarded(_action); }

 private:
  Action _action;
};

void CallGuarded(const Action& action) {
  // Exceptions must not travel through Qt.
  try {
    action();
  } catch (...) {
    EngineLog::Exception(std::current_exception());
  }
}

QQuickItem* ParentOf(const QQuickItem& item) {
  const auto* proxy = qobject_cast<LiftProxy*>(item.parentItem());
  if (proxy == nullptr) return item.parentItem();
  return proxy->Placeholder ? proxy->Placeholder->parentItem() : nullptr;
}

QList<QQuickItem*> ChildrenOf(const QQuickItem& item) {
  QList<QQuickItem*> children;
  const QList<QQuickItem*> all = item.childItems();
  for (QQuickItem* child : all) {
    if (QQuickItem* inTree = AsTreeChild(child)) children.append(inTree);
  }
  return children;
}

QQuickItem& PlaceOf(QQuickItem& item) {
  const auto* proxy = qobject_cast<LiftProxy*>(item.parentItem());
  return proxy != nullptr && proxy->Placeholder ? *proxy->Placeholder : item;
}

QList<QQuickItem*> Subtree(QQuickItem& item) {
  QList<QQuickItem*> all;
  AnyInSubtree(item, [&](QQuickItem& each) {
    all.append(&each);
    return false;
  });
  return all;
}

bool AnyInSubtree(QQuickItem& item, const std::function<bool(QQuickItem&)>& visit) {
  if (visit(item)) return true;
  // A list of its own, since a visit may change the children, and a const one, which is never copied.
  const QList<QQuickItem*> children = item.childItems();
  return std::ranges::any_of(children, [&](QQuickItem* child) {
    QQuickItem* inTree = AsTreeChild(child);
    return inTree != nullptr && AnyInSubtree(*inTree, visit);
  });
}

bool AnyShownInSubtree(QQuickItem& item, const std::function<bool(QQuickItem&)>& visit) {
  if (!item.isVisible()) return false;
  if (visit(item)) return true;
  const QList<QQuickItem*> children = item.childItems();
  return std::ranges::any_of(children, [&](QQuickItem* child) {
    QQuickItem* inTree = AsTreeChild(child);
    return inTree != nullptr && AnyShownInSubtree(*inTree, visit);
  });
}

namespace {

QQuickItem* FirstShownNamedBelow(const QQuickItem& item, const QString& name,
                                 const std::function<bool(QQuickItem&)>& accept) {
  // Nothing here changes the children, so Qt's own list is walked, and the names are read as kept: a test looks
  // outside of any binding, where objectName() would only ask whether one is being evaluated.
  for (QQuickItem* child : QQuickItemPrivate::get(&item)->childItems) {
    QQuickItem* inTree = AsTreeChild(child);
    if (inTree == nullptr || !inTree->isVisible()) continue;
    const QObjectPrivate::ExtraData* extra = QObjectPrivate::get(inTree)->extraData;
    if (extra != nullptr && extra->objectName.valueBypassingBindings() == name && accept(*inTree)) return inTree;
    if (QQuickItem* found = FirstShownNamedBelow(*inTree, name, accept)) return found;
  }
  return nullptr;
}

}  // namespace

QQuickItem* FirstShownNamed(QQuickItem& item, const QString& name, const std::function<bool(QQuickItem&)>& accept) {
  return item.isVisible() ? FirstShownNamedBelow(item, name, accept) : nullptr;
}

QTransform ItemToWindow(const QQuickItem& item) {
  const QQuickItem* parent = ParentOf(item);
  QTransform transform = parent != nullptr ? ItemToWindow(*parent) : QTransform();
  QQuickItemPrivate::get(&item)->itemToParentTransform(transform);
  return transform;
}

QQuickItem* PressTargetAt(QPointF inWindow) { return PressTargetIn(Stage::Current().Root(), inWindow); }

void OnSignal(QObject& object, const char* name, Action action) {
  const QMetaObject& type = *object.metaObject();
  for (int i = type.methodCount() - 1; i >= 0; --i) {
    if (type.method(i).methodType() != QMetaMethod::Signal || type.method(i).name() != name) continue;
    const QMetaObject& relay = SignalRelay::staticMetaObject;
    QObject::connect(&object, type.method(i), new SignalRelay(object, std::move(action)),
                     relay.method(relay.indexOfSlot("Call()")));
    return;
  }
  throw std::logic_error(fmt::format("{} has no signal {}", type.className(), name));
}

}  // namespace Platform

#include "ItemTree.moc"
