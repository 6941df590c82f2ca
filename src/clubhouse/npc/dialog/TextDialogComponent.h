#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clubhouse/npc/dialog/DialogTextHelper.h"
#include "engine/views/ComponentView.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Services::NPC::UI::Dialogs::Components {

/// Types a line out, character by character. It starts over when it is shown again.
class TextDialogComponent final : public Engine::Components::UI::ComponentView<std::optional<std::string>> {
 public:
  /// True while it types. Clearing it has the rest of the line shown at the next step.
  bool TextTaping = false;
  Event<> TextFinishedShowing;

 private:
  void OnModelApplied(const std::optional<std::string>&) override { StartTyping(); }
  void OnEnable() override { StartTyping(); }
  void StartTyping();
  Routine Type(std::vector<Domain::DialogTextSegment> segments);

  Wired<Label> _text{this, "text"};
};

}  // namespace Plumtide::Services::NPC::UI::Dialogs::Components
