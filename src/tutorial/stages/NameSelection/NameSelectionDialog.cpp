/*
 * Connects the name field with the accept button: each edit updates the button and the rule text,
 * and a tap on accept raises NameEntered with the text.
 */
#include "tutorial/stages/NameSelection/NameSelectionDialog.h"

#include "framework/core/extensions/WidgetExtensions.h"
#include "ui/names/NameRules.h"

namespace Plumtide::Scenes::FTUE::NameSelection::UI::Dialog {

void NameSelectionDialog::Start() {
  _acceptButton->Clicked.Subscribe(_disposable, [this] { OnSignButtonClicked(); });
  CV::Framework::Core::Extensions::OnValueChangedAsObservable(
      *_nameInputField, {_disposable, [this](const std::string& text) {
                           _acceptButton->SetInteractable(!text.empty());
                           // The server answers for the name; the player reads its rules before asking.
                           Scenes::Generic::UI::Names::NameRules::Show(*_ruleText, *_brokenRuleText, text);
                         }});
}

void NameSelectionDialog::OnHideEnd() {
  // The node is deactivated only at the end of the transition, so that the hiding can be seen.
  SetActive(false);
  _isOpen = false;
}

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI::Dialog
