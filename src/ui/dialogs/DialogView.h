/*
 * Declares the dialog's view, whose parts are found in the template by their wired names. Presses
 * on the answer buttons, on the close button and outside the dialog all leave through one event,
 * and the listener decides what follows.
 */
#pragma once

#include "framework/core/windows/WindowView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/dialogs/DialogParameters.h"

namespace CV::Framework::UI {

class DialogView final : public WindowSystem::Windows::WindowView<DialogModel> {
 public:
  Event<DialogButton> ButtonClicked;

 private:
  void OnApplyModel(DialogModel& model) override;
  void OnStartEvent() override;
  void OnShowBeginEvent() override;
  bool OnBackPressed() override;
  // Raises an answer in place of the base's handling, so that the controller can run the callback
  // before it closes the window.
  void CloseButtonClickHandler() override { ButtonClicked.Raise(DialogButton::Close); }
  void OutsideAreaClickHandler() override { ButtonClicked.Raise(DialogButton::Close); }

  void ShowBlueprint(const Dialog::Configuration::DialogParameters& parameters);
  void ShowButtons(const std::vector<Dialog::Configuration::ButtonConfig>& configs);

  WiredList<Button> _buttonItems{this, "buttonItems"};
  Wired<Node> _closeButton{this, "closeWindowButton"};
  Wired<Image> _icon{this, "icon"};
  Wired<Node> _blueprintRoot{this, "blueprintRoot", nullptr};
  Wired<Label> _messageText{this, "messageText"};
  Wired<Label> _titleText{this, "titleText"};
  Ref<Node> _blueprint;
};

}  // namespace CV::Framework::UI
