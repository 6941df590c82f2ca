#include "platform/animation/TweenAnimation.h"

#include <QQuickItem>

#include "platform/animation/AnimatedProperty.h"

namespace Platform {

void TweenAnimation::Awake() {
  const QQuickItem& item = GetNode().Item();
  const AnimatedProperty property(item);
  if (!property.IsValid()) throw WiringError("A tween needs a target and one of its properties");

  const auto orPresent = [&](const QVariant& value) { return value.isValid() ? value : property.Read(); };
  const auto apply = [property, from = orPresent(item.property("from")),
                      to = orPresent(item.property("to"))](float progress) { property.Write(from, to, progress); };
  apply(0);
  _tween = Tween(this, Duration(), {this, apply})
               .SetDelay(Get<Seconds>("delay"))
               .SetEase(Get<Ease>("ease"))
               .SetLoops(Get<int>("loops"), Get<bool>("yoyo") ? LoopType::Yoyo : LoopType::Restart)
               .SetAutoKill(false);
  if (!Get<bool>("autoPlay")) _tween.Pause();
}

}  // namespace Platform
