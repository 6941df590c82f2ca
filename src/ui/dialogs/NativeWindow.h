#pragma once

#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::UI {

/// Stands in for the confirm dialog of a phone's own system: it lies above every window, and outlasts scenes.
class MobileDialogConfirm final : public Component {
 public:
  Wired<Label> Title{this, "title"};
  Wired<Label> Message{this, "message"};
  Wired<Button> Yes{this, "yes"};
  Wired<Button> No{this, "no"};
};

}  // namespace CV::Framework::UI

namespace CV::Framework::NativeDialog::Dialog::NativeWindow {

/// Either action may be empty.
void OpenDialog(std::string_view title, std::string_view message, std::string_view yesText, std::string_view noText,
                Action yesAction, Action noAction);

}  // namespace CV::Framework::NativeDialog::Dialog::NativeWindow
