/*
 * Switches one label between a formatted time span and its localized text, depending on whether
 * the model holds a span.
 */
#pragma once

#include <optional>

#include "engine/views/ComponentView.h"
#include "framework/config/localization/LocalizedText.h"
#include "platform/text/Dates.h"

namespace Plumtide::Scenes::Generic::UI {

/// Shows a time span or, without one, its label's localized text.
class TimerComponentView final : public Engine::Components::UI::ComponentView<std::optional<Seconds>> {
 private:
  void OnModelApplied(const std::optional<Seconds>& span) override {
    // Following goes off before the label is written, and OnNullModel turns it on again. With the
    // default pattern, 90 s shows as "1:30".
    _timerText->SetFollowing(false);
    if (const Ref<Label> label = _timerText->TextComponent()) label->SetText(FormatSpan(*span, *_formatString));
  }

  void OnNullModel() override { _timerText->SetFollowing(true); }

  Wired<CV::Framework::Localization::Core::LocalizedText> _timerText{this, "timerText"};
  Wired<std::string> _formatString{this, "formatString", R"(%m\:ss)"};
};

}  // namespace Plumtide::Scenes::Generic::UI
