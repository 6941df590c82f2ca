#pragma once

// The tree of items as the game sees it. An item with a sorting override is drawn elsewhere, but still belongs here.

#include <QList>
#include <QQuickItem>
#include <QTransform>
#include <functional>

#include "platform/core/Callback.h"

namespace Platform {

QQuickItem* ParentOf(const QQuickItem& item);
QList<QQuickItem*> ChildrenOf(const QQuickItem& item);
/// What holds the item's place among its siblings: itself, or its placeholder.
QQuickItem& PlaceOf(QQuickItem& item);
/// The item and all below it, parents first.
QList<QQuickItem*> Subtree(QQuickItem& item);
/// Visits the item and all below it, parents first, until a visit returns true; false if none did. Unlike Subtree,
/// it copies nothing, and stops early.
bool AnyInSubtree(QQuickItem& item, const std::function<bool(QQuickItem&)>& visit);
/// The same over the shown items alone. Nothing below a hidden item is shown (a lifted item follows its place there),
/// so the walk does not go below one, which makes it much cheaper where whole windows lie hidden.
bool AnyShownInSubtree(QQuickItem& item, const std::function<bool(QQuickItem&)>& visit);
/// The first shown item below the item, in the order of that walk, with this name and taken by `accept`; none if
/// none is. A test looks for items by name after every frame, so this reads only the names and the children as Qt
/// keeps them, copying neither, and calls `accept` for the named ones alone.
QQuickItem* FirstShownNamed(QQuickItem& item, const QString& name, const std::function<bool(QQuickItem&)>& accept);
QTransform ItemToWindow(const QQuickItem& item);

template <class T>
T* NearestAncestor(QQuickItem& item) {
  for (QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    if (auto* found = qobject_cast<T*>(ancestor)) return found;
  }
  return nullptr;
}

/// The topmost item that would take a press at this point of the window.
QQuickItem* PressTargetAt(QPointF inWindow);

/// Calls the action whenever the object emits the signal of that name, which may be declared in QML.
void OnSignal(QObject& object, const char* name, Action action);
/// Calls the action for a connection of Qt's, and logs what it throws.
void CallGuarded(const Action& action);

}  // namespace Platform
