/*
 * Converts points both ways by subtracting y from the screen's height: 100 of 1080 becomes 980.
 */
#include "platform/qt/Conversions.h"

#include "platform/host/Screen.h"

namespace Platform {

Vector2 ToScreen(QPointF inWindow) { return {FromQt(inWindow).X, Screen::Size().Y - FromQt(inWindow).Y}; }

QPointF ToWindow(Vector2 screen) { return {screen.X, Screen::Size().Y - screen.Y}; }

}  // namespace Platform
