/*
 * Spawns a dialog with two answers under the project scene's root and fills in its texts. Each
 * button gets its own action, which runs after the dialog has been told to go.
 */
#include "ui/dialogs/NativeWindow.h"

#include "platform/scene/Scene.h"

using CV::Framework::UI::MobileDialogConfirm;

namespace CV::Framework::NativeDialog::Dialog::NativeWindow {
namespace {

void SetUpAnswer(Node& dialog, Button& button, std::string_view text, Action action) {
  button.GetNode().GetComponentInChildren<Label>()->SetText(text);
  // Subscribed on behalf of the dialog, because the handler holds its address and must not be
  // called once it has gone.
  button.Clicked.Subscribe(&dialog, [&dialog, action = std::move(action)] {
    dialog.Destroy();
    action();
  });
}

}  // namespace

void OpenDialog(std::string_view title, std::string_view message, std::string_view yesText, std::string_view noText,
                Action yesAction, Action noAction) {
  Node& dialog = *Template::Load("UI/MobileDialogConfirm").Instantiate(Scene::Project()->Root());
  const MobileDialogConfirm& view = *dialog.GetComponent<MobileDialogConfirm>();
  view.Title->SetText(title);
  view.Message->SetText(message);
  SetUpAnswer(dialog, *view.Yes, yesText, std::move(yesAction));
  SetUpAnswer(dialog, *view.No, noText, std::move(noAction));
}

}  // namespace CV::Framework::NativeDialog::Dialog::NativeWindow
