/*
 * Ties a tooltip's life to its transition: new data leads to `OnModelApplied`, which shows the
 * bubble, and `DoClose` starts the hide whose end destroys the node.
 */
#pragma once

#include <optional>

#include "engine/views/ComponentView.h"
#include "engine/windows/TweenTransitionHandler.h"
#include "framework/config/localization/LocalizedText.h"
#include "platform/widgets/Image.h"
#include "ui/tooltip/TextTooltipData.h"

namespace Plumtide::Scenes::Generic::UI::Tooltip {

using Domain::TextTooltipData;

/// A speech bubble beside a tapped element. It shows when it gets its data, and destroys itself once it has hidden.
class TextTooltipView final : public Engine::Components::UI::ComponentView<std::optional<TextTooltipData>>,
                              public CV::Framework::Core::WindowSystem::Animation::ITransitionHandler {
 public:
  void DoClose() { _transitionHandler->Hide(); }

 private:
  void OnModelApplied(const std::optional<TextTooltipData>& data) override;
  void OnShowBegin() override {}
  void OnShowEnd() override {}
  void OnHideBegin() override {}
  // The node goes here and not in `DoClose`, so that the hide transition can play to its end
  // first.
  void OnHideEnd() override { GetNode().Destroy(); }

  Wired<CV::Framework::Localization::Core::LocalizedText> _text{this, "text"};
  Wired<Node> _content{this, "content"};
  Wired<Image> _backgroundImage{this, "backgroundImage"};
  // Off unless the template sets it; the bubble then stays until something calls `DoClose`.
  Wired<bool> _closeOnClickAnywhere{this, "closeOnClickAnywhere", false};
  Wired<Engine::Framework::WindowManager::TweenTransitionHandler> _transitionHandler{this, "transitionHandler"};
};

}  // namespace Plumtide::Scenes::Generic::UI::Tooltip
