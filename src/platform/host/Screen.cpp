#include "platform/host/Screen.h"

#include <QQuickWindow>
#include <QScreen>

#include "platform/host/Stage.h"
#include "platform/qt/Conversions.h"

namespace Platform::Screen {

Vector2 Size() { return FromQt(Stage::Current().Root().size()); }

Rect SafeArea() { return {{}, Size()}; }

float Dpi() { return static_cast<float>(Stage::Current().Window().screen()->physicalDotsPerInch()); }

const Event<>& Resized() { return Stage::Current().Resized; }

Sprite Capture() {
  Stage::Current().Layout();
  return Sprite(Stage::Current().Window().grabWindow());
}

}  // namespace Platform::Screen
