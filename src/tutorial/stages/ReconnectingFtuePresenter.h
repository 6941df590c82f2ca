#pragma once

#include "app/connection/IConnectionMonitorService.h"
#include "tutorial/controller/FtueControllerPresenter.h"

namespace Plumtide::Scenes::FTUE {

/// A stage whose sequence stops while the connection is lost, and starts again from its beginning when the player is
/// signed in again. The sequence decides from what it finds what is still to do.
template <class TView, class TModel>
class ReconnectingFtuePresenter : public FtueControllerPresenter<TView, TModel> {
 public:
  using FtueControllerPresenter<TView, TModel>::FtueControllerPresenter;

 protected:
  void OnInjected() override {
    _connectionMonitorService->IsConnectedAndLoggedIn().Changed().Subscribe(
        _disposable, [this](bool isConnected) { OnConnected(isConnected); });
  }
  void OnDispose() override { _disposable.End(); }

 private:
  void OnConnected(bool isConnected) {
    if (isConnected) {
      // The sign-in can complete after the script has started: a second sequence would tell each story twice and
      // leave a hand behind.
      if (!this->IsSequenceRunning()) this->StartSequence();
      return;
    }
    this->DeleteHandPointer();
    this->StopSequence();
  }

  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitorService;
  Scope _disposable{this};
};

}  // namespace Plumtide::Scenes::FTUE
