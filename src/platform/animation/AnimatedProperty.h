#pragma once

#include <QQmlProperty>

#include "platform/qt/Conversions.h"

namespace Platform {

/// The `property` of the `target` that a declaration in a template names: a number, a colour, or else a value that
/// jumps.
class AnimatedProperty {
 public:
  explicit AnimatedProperty(const QObject& declaration)
      : _property(declaration.property("target").value<QObject*>(), declaration.property("property").toString()) {}

  bool IsValid() const { return _property.isWritable(); }
  QVariant Read() const { return _property.read(); }

  void Write(const QVariant& from, const QVariant& to, float fraction) const {
    if (_property.propertyType() == QMetaType::QColor) {
      _property.write(ToQt(Lerp(FromQt(from.value<QColor>()), FromQt(to.value<QColor>()), fraction)));
    } else if (_property.propertyType() == QMetaType::Double) {
      _property.write(Lerp(from.toDouble(), to.toDouble(), fraction));
    } else {
      _property.write(fraction < 1 ? from : to);
    }
  }

 private:
  QQmlProperty _property;
};

}  // namespace Platform
