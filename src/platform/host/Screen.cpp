/*
 * Answers from the stage's window once there is one, and from the primary display before that.
 * Without an application either, sizes and density are 0 and the pixel ratio is 1.
 */
#include "platform/host/Screen.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "platform/host/Stage.h"
#include "platform/qt/Conversions.h"

namespace Platform::Screen {
namespace {

/// Before the window opens, and in programs that have none, the display that it would open on.
QScreen* Display() {
  if (Stage::Exists()) return Stage::Current().Window().screen();
  return QGuiApplication::instance() != nullptr ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

Vector2 Size() {
  if (Stage::Exists()) return FromQt(Stage::Current().Root().size());
  const QScreen* display = Display();
  return display != nullptr ? FromQt(QSizeF(display->size())) : Vector2();
}

// The whole screen, as nothing is cut off at its edges.
Rect SafeArea() { return {{}, Size()}; }

float Dpi() {
  const QScreen* display = Display();
  return display != nullptr ? static_cast<float>(display->physicalDotsPerInch()) : 0;
}

float DevicePixelRatio() {
  if (Stage::Exists()) return static_cast<float>(Stage::Current().Window().devicePixelRatio());
  const QScreen* display = Display();
  return display != nullptr ? static_cast<float>(display->devicePixelRatio()) : 1;
}

// At a ratio of 1.5, 30 device pixels give 20.
float FromDevicePixels(float devicePixels) { return devicePixels / DevicePixelRatio(); }

// Needs a stage, as Capture does; neither falls back on a display.
const Event<>& Resized() { return Stage::Current().Resized; }

Sprite Capture() {
  // Layout comes first, so that the grabbed picture shows items where they now belong.
  Stage::Current().Layout();
  return Sprite(Stage::Current().Window().grabWindow());
}

}  // namespace Platform::Screen
