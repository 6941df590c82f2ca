#pragma once

#include <QObject>
#include <QPointerEvent>

#include "platform/core/Lifetime.h"
#include "platform/input/Input.h"

namespace Platform {

/// Turns what reaches the window into the events of `Input`, and lets it go on to the items.
class InputFilter final : public QObject {
 public:
  explicit InputFilter(QObject& window);
  ~InputFilter() override;

 private:
  bool eventFilter(QObject* window, QEvent* event) override;
  void OnMouse(const QMouseEvent& event);
  void OnTouch(const QTouchEvent& event);
  void OnWheel(const QWheelEvent& event);

  /// Gives each pointer event a later time than the one before.
  void KeepTimesApart(QPointerEvent& event);

  static void EachFrame();
  static void Press(int id, QPointF inWindow);
  static void Move(int id, QPointF inWindow);
  static void Release(int id, bool mayBeTap);

  Scope _frames;
  quint64 _lastPointerTimestamp = 0;
};

}  // namespace Platform
