/*
 * Reads the label at the moment of each click, so a text that changes while the button is enabled
 * is copied as it then stands.
 */
#include "engine/buttons/ButtonWithCopyText.h"

#include "platform/device/Clipboard.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Engine::Components::UI::Buttons {

void ButtonWithCopyText::OnEnable() {
  GetNode().GetComponent<Button>()->Clicked.Subscribe(_whileEnabled, [this] { Clipboard::SetText(_text->Text()); });
}

}  // namespace Plumtide::Engine::Components::UI::Buttons
