/*
 * Sends the typed name to the login manager when the button is pressed, and reports that press and
 * the closing of the view as click signals.
 */
#include "accounts/ui/CreateGuestUserPresenter.h"

#include "accounts/login/ILoginManager.h"
#include "framework/core/signals/SignalBus.h"

namespace CV::Framework::Login::UI {

using namespace Signals;

void CreateGuestUserView::Awake() {
  _buttonCreate->Clicked.Subscribe(this, [this] { CreateEvent.Raise(); });
}

void CreateGuestUserPresenter::OnApplyView(CreateGuestUserView& view) {
  view.CreateEvent.Subscribe(_whileShown, [this] {
    Send(LoginGuestClickType::LoginClick);
    // The name goes out as typed; no rule is applied here, so an empty one is passed on as well.
    _loginManager->CreateGuestUser(*Model->Username.Text);
  });
}

void CreateGuestUserPresenter::OnCloseView(CreateGuestUserView&) {
  _whileShown.Renew();
  Send(LoginGuestClickType::BackClick);
}

void CreateGuestUserPresenter::Send(LoginGuestClickType clickType) {
  _signalSender->Send(LoginGuestClickSignal{.ClickType = clickType});
}

}  // namespace CV::Framework::Login::UI
