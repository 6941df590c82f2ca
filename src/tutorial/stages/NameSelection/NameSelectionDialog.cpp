#include "tutorial/stages/NameSelection/NameSelectionDialog.h"

#include "framework/core/extensions/WidgetExtensions.h"

namespace Plumtide::Scenes::FTUE::NameSelection::UI::Dialog {

void NameSelectionDialog::Start() {
  _acceptButton->Clicked.Subscribe(_disposable, [this] { OnSignButtonClicked(); });
  CV::Framework::Core::Extensions::OnValueChangedAsObservable(
      *_nameInputField,
      {_disposable, [this](const std::string& text) { _acceptButton->SetInteractable(!text.empty()); }});
}

void NameSelectionDialog::OnHideEnd() {
  SetActive(false);
  _isOpen = false;
}

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI::Dialog
