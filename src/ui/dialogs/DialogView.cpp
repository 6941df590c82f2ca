#include "ui/dialogs/DialogView.h"

using CV::Framework::UI::Dialog::Configuration::ButtonConfig;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

namespace CV::Framework::UI {
namespace {

void ShowKeyOrText(Label& label, const std::string& key, const std::string& text) {
  if (key.empty()) {
    label.SetText(text);
  } else {
    label.SetTextKey(key);
  }
}

}  // namespace

void DialogView::OnApplyModel(DialogModel& model) {
  if (const auto& close = model.Parameters->CloseOnClickOutside) SetCloseOnClickOutside(*close);
}

void DialogView::OnStartEvent() {
  int result = static_cast<int>(DialogButton::First);
  for (const Ref<Button>& button : *_buttonItems) {
    button->Clicked.Subscribe(this, [this, clicked = DialogButton(result++)] { ButtonClicked.Raise(clicked); });
  }
}

void DialogView::OnShowBeginEvent() {
  const DialogParameters& parameters = *Model->Parameters;
  _closeButton->SetActive(parameters.CloseButtonActive);
  ShowKeyOrText(*_titleText, parameters.TitleKey, parameters.Title);
  ShowKeyOrText(*_messageText, parameters.MessageKey, parameters.Message);
  _icon->SetSprite(parameters.Icon);
  _icon->SetActive(static_cast<bool>(parameters.Icon));
  ShowBlueprint(parameters);
  ShowButtons(parameters.ButtonConfigs());
}

void DialogView::ShowBlueprint(const DialogParameters& parameters) {
  // A dialog that is shown again has its content already.
  if (!_blueprintRoot || _blueprint) return;
  _blueprintRoot->SetActive(!parameters.BlueprintPath.empty());
  if (parameters.BlueprintPath.empty()) return;
  _blueprint = Template::Load(parameters.BlueprintPath).Instantiate(_blueprintRoot);
  parameters.OnBlueprintSpawnCallback(*_blueprint);
}

void DialogView::ShowButtons(const std::vector<ButtonConfig>& configs) {
  for (std::size_t i = 0; i < _buttonItems->size(); ++i) {
    Node& button = (*_buttonItems)[i]->GetNode();
    button.SetActive(i < configs.size());
    if (i < configs.size()) {
      ShowKeyOrText(*button.GetComponentInChildren<Label>(), configs[i].LabelKey, configs[i].LabelText);
    }
  }
}

}  // namespace CV::Framework::UI
