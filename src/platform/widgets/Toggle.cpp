/*
 * Raises `ValueChanged` when the item's `isOn` changes, unless `_silent` is set.
 */
#include "platform/widgets/Toggle.h"

#include <QQuickItem>
#include <QScopedValueRollback>

namespace Platform {

void Toggle::Awake() {
  On("isOnChanged", {this, [this] {
                       if (!_silent) ValueChanged.Raise(IsOn());
                     }});
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  // Takes effect only on handlers that run inside `SetIsOn`; the previous value returns on exit.
  const QScopedValueRollback silent(_silent, true);
  SetIsOn(on);
}

void Toggle::SetGroup(const Node& group) { GetNode().Item().setProperty("group", QVariant::fromValue(&group.Item())); }

}  // namespace Platform
