#pragma once

#include <string>

#include "framework/config/localization/StringFormatters.h"
#include "framework/core/windows/WindowLayer.h"
#include "platform/assets/Sprite.h"

namespace Plumtide::Scenes::Generic::UI::Tooltip::Domain {

/// The side of the bubble that points at the tapped element.
enum class TextTooltipOriginDirection { Bottom, Left };
DESCRIBE_ENUM(TextTooltipOriginDirection, Bottom, Left)

struct LocalizationKeyBundle {
  std::string LocaKey;
  CV::Framework::Localization::Core::TextArguments Arguments;
};

struct SortingInfo {
  /// If not, the tooltip is drawn with its parent.
  bool OverrideSorting = false;
  WindowLayer SortingLayer = WindowLayer::Default;
  int SortingOrder = 0;
};

struct TextTooltipData {
  Domain::LocalizationKeyBundle LocalizationKeyBundle;
  /// Where the bubble's tip is, as seen from the middle of its parent.
  Vector2 AnchoredPosition;
  Domain::SortingInfo SortingInfo{true, WindowLayer::Screen, 2};
  Sprite OverridingBackground;
};

}  // namespace Plumtide::Scenes::Generic::UI::Tooltip::Domain
