/*
 * Fills the dialog's template from its parameters and turns presses into DialogButton events. The
 * buttons are wired once by position, and their labels are written when the dialog begins to show.
 * Configs and button items are matched by index, so the first config labels the item that raises
 * First.
 */
#include "ui/dialogs/DialogView.h"

using CV::Framework::Core::WindowSystem::Windows::TapFirstTappable;
using CV::Framework::UI::Dialog::Configuration::ButtonConfig;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

namespace CV::Framework::UI {
namespace {

bool IsCancel(const ButtonConfig& button) {
  // The text counts only when there is no key, as in ShowKeyOrText, so a text that is not shown
  // cannot make a button a Cancel.
  return button.LabelKey.empty() ? button.LabelText == "Cancel" : button.LabelKey == "btn_cancel";
}

bool IsOk(const ButtonConfig& button) {
  return button.LabelKey.empty() ? button.LabelText == "OK" : button.LabelKey == "btn_ok";
}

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
    // Each handler keeps its own copy of the value: items 0, 1 and 2 raise First, Second and
    // Third. This rests on the order of the enum, so a value put between them would shift the
    // answers.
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

// Most dialogs have no close button. Such a dialog answers the back key as its Cancel, or as its OK where that is all
// it has, since neither changes what the player has; a dialog whose buttons all act keeps the key unanswered.
bool DialogView::OnBackPressed() {
  if (WindowView::OnBackPressed()) return true;
  if (!Model) return false;
  const std::vector<ButtonConfig>& configs = Model->Parameters->ButtonConfigs();
  auto answer = std::ranges::find_if(configs, IsCancel);
  if (answer == configs.end() && configs.size() == 1 && IsOk(configs.front())) answer = configs.begin();
  const auto index = static_cast<std::size_t>(answer - configs.begin());
  // Without a match, index equals the number of configs: 2 for two configs, which may still be a
  // third item of the template. The check against the end rules that out before the item is looked
  // up.
  return answer != configs.end() && index < _buttonItems->size() && TapFirstTappable({(*_buttonItems)[index]});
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
    // Items without a config are hidden: with three items and two configs, item 2 goes. Configs
    // beyond the items are not shown.
    button.SetActive(i < configs.size());
    if (i < configs.size()) {
      ShowKeyOrText(*button.GetComponentInChildren<Label>(), configs[i].LabelKey, configs[i].LabelText);
    }
  }
}

}  // namespace CV::Framework::UI
