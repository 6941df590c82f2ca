#pragma once

#include "framework/core/windows/WindowController.h"
#include "ui/dialogs/DialogView.h"
#include "ui/topbar/TopBarAttaching.h"

namespace CV::Framework::UI {

/// The window for every confirmation, warning and notice. See DialogParameters.
class DialogController : public WindowSystem::Windows::WindowController<DialogView, DialogModel> {
 public:
  using ResultCallback = Callback<void(DialogButton)>;

  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  /// Called once, before the dialog starts to close; not at all if it closes before its view has come.
  void SetResultCallback(ResultCallback callback) { _resultCallback = std::move(callback); }
  DialogController& WithResultCallback(ResultCallback callback);

 protected:
  void OnApplyView(DialogView& view) override;
  void OnDispose() override;

 private:
  void OnButtonClicked(DialogButton button);

  ResultCallback _resultCallback;
  bool _closedByButton = false;
  Scope _untilClosed{this};
};

}  // namespace CV::Framework::UI

namespace Plumtide {
using CV::Framework::UI::DialogController;
}

namespace Plumtide::Scenes::Generic::UI::Dialog {

/// A dialog that hides the top bar while it is shown.
class TopBarHidingDialogController final : public DialogController, public TopBar::Attaching::ITopBarHider {};

}  // namespace Plumtide::Scenes::Generic::UI::Dialog
