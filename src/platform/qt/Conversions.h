#pragma once

// Between the game's values and Qt's. The one place where y is flipped for the screen is `ToScreen` and `ToWindow`.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <string>
#include <string_view>

#include "platform/math/Geometry.h"

namespace Platform {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
  return QColor::fromRgbF(Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), Clamp01(color.A));
}

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }
inline Vector2 FromQt(QSizeF size) { return {static_cast<float>(size.width()), static_cast<float>(size.height())}; }
inline Vector2 FromQt(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

Vector2 ToScreen(QPointF inWindow);
QPointF ToWindow(Vector2 screen);

}  // namespace Platform
