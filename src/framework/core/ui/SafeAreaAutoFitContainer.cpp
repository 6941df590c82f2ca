/*
 * Turns the screen's safe rectangle into anchors at the start, on each size change and, if so
 * configured, on every update. A call with the same rectangle and screen size as the last one
 * applied changes nothing.
 */
#include "framework/core/ui/SafeAreaAutoFitContainer.h"

#include "platform/core/EngineLog.h"
#include "platform/host/Screen.h"

namespace CV::Framework::Core {

void SafeAreaAutoFitContainer::Awake() {
  Refresh();
  GetNode().SizeChanged.Subscribe(this, &SafeAreaAutoFitContainer::Refresh);
  if (*_checkEveryUpdate) EachFrame(Phase::Update, {this, &SafeAreaAutoFitContainer::Refresh});
}

void SafeAreaAutoFitContainer::Refresh() { ApplyIfNeeded(Screen::SafeArea(), Screen::Size()); }

void SafeAreaAutoFitContainer::ApplyIfNeeded(Rect safeArea, Vector2 screenSize) {
  if (screenSize.X <= 0 || screenSize.Y <= 0) return;
  if (safeArea == _lastSafeArea && screenSize == _lastScreenSize) return;
  // Stored before an axis is widened below, since the next call compares with the unwidened
  // rectangle.
  _lastSafeArea = safeArea;
  _lastScreenSize = screenSize;

  if (!*_applyToX) safeArea = {{0, safeArea.Min.Y}, {screenSize.X, safeArea.Size.Y}};
  if (!*_applyToY) safeArea = {{safeArea.Min.X, 0}, {safeArea.Size.X, screenSize.Y}};
  // On a screen 2000 wide, a safe area from x 100 to 1900 gives anchors at 0.05 and 0.95.
  const auto fraction = [&](Vector2 point) { return Vector2{point.X / screenSize.X, point.Y / screenSize.Y}; };
  GetNode().SetAnchors(fraction(safeArea.Min), fraction(safeArea.Max()));
  // With no size or offset of its own, the node fills its anchors exactly.
  GetNode().SetSizeDelta({});
  GetNode().SetAnchoredPosition({});

  if (!*_enableLogging) return;
  EngineLog::Info(fmt::format(
      "SafeAreaAutoFitContainer: Safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
      GetNode().Name(), safeArea.Min.X, safeArea.Min.Y, safeArea.Size.X, safeArea.Size.Y, screenSize.X, screenSize.Y));
}

}  // namespace CV::Framework::Core
