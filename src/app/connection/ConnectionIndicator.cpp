/*
 * Turns the monitor's lost flag and seconds of silence into an indicator state and plays it on an
 * animator. The presenter runs on changes of the seconds and writes the state to the model, and
 * the view follows through its subscription. After a drop the last state stays until the login is
 * settled again, then goes to Idle.
 */
#include "app/connection/ConnectionIndicator.h"

#include "app/connection/ConnectionMonitorService.h"
#include "platform/container/Container.h"
#include "platform/scene/Scene.h"

using CV::Framework::SharedModels::Login::LoginState;

namespace Plumtide::Scenes::Generic::ConnectionMonitor {
namespace {

using enum ConnectionIndicatorState;

constexpr auto IndicatorPath = "UI/BadConnectionIndicator";

}  // namespace

void ConnectionIndicatorView::OnModelApplied(const std::shared_ptr<ConnectionIndicatorModel>& model) {
  _stateSubscription = model->IndicatorState.Subscribe(this, &ConnectionIndicatorView::Show);
}

void ConnectionIndicatorView::Show(ConnectionIndicatorState state) {
  SetActive(state != NotConnected);
  if (state == NotConnected) return;
  // Idle leaves the integer alone, so the animator keeps the last warning's number while "visible"
  // turns false.
  if (state != Idle) _animator->SetInteger(AnimState, state == FirstWarning ? 0 : 1);
  _animator->SetBool(AnimVisible, state != Idle);
}

void ConnectionIndicatorPresenter::OnInjected() {
  _connectionMonitorService->SecondsSinceLastPing().Subscribe(this, &ConnectionIndicatorPresenter::Update);
}

void ConnectionIndicatorPresenter::Update(int secondsSinceLastPing) {
  // A pending clear must not outlive a new drop, or it would set Idle over the warning.
  _waiting.StopAll();
  if (*_connectionMonitorService->IsLostConnection()) {
    _isWaitForLogin = true;
    Model->IndicatorState = WarningAfter(secondsSinceLastPing);
  } else if (_isWaitForLogin) {
    _waiting.Start(ClearAfterLogin());
  }
}

ConnectionIndicatorState ConnectionIndicatorPresenter::WarningAfter(int seconds) const {
  // With the default limits of 3 and 10, 2 seconds give NotConnected, 3 to 9 FirstWarning, and 10
  // or more SecondWarning.
  if (seconds >= _connectionMonitorConfig->SecondWarningSeconds) return SecondWarning;
  return seconds < _connectionMonitorConfig->FirstWarningSeconds ? NotConnected : FirstWarning;
}

Routine ConnectionIndicatorPresenter::ClearAfterLogin() {
  co_await WaitUntil([this] { return *_loginModel->State() == LoginState::SignedInGameServerIdle; });
  _isWaitForLogin = false;
  Model->IndicatorState = Idle;
}

}  // namespace Plumtide::Scenes::Generic::ConnectionMonitor

namespace Plumtide::Scenes::Generic::ConnectionMonitor::Factory {

Task<> ConnectionMonitorFactory::CreateIndicator() {
  const auto view =
      co_await ResourceManager->InstantiateAsync<ConnectionIndicatorView>(IndicatorPath, Scene::Project()->Root());
  // Without a view there is nothing to present, and Dispose copes with the null presenter.
  if (!view) co_return;
  _indicatorPresenter =
      DiContainer->Create<ConnectionIndicatorPresenter>(view, std::make_shared<ConnectionIndicatorModel>());
}

void ConnectionMonitorFactory::Dispose() {
  if (_indicatorPresenter) _indicatorPresenter->Dispose();
}

}  // namespace Plumtide::Scenes::Generic::ConnectionMonitor::Factory
