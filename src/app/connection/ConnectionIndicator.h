/*
 * Declares the model, view, presenter and factory through which the connection monitor's readings
 * reach the screen. The presenter writes the model's state and the view reads it by subscription,
 * so neither has to call the other for an update. The factory holds on to the presenter so that it
 * can dispose of it at the end.
 */
#pragma once

// The overlay that warns of a lost connection, in whatever scene.

#include "engine/core/PtdFactory.h"
#include "engine/views/PanelPresenter.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/WiredAnimator.h"

namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}  // namespace Plumtide::Services::Connection
namespace Plumtide::Services::Connection::Config {
struct ConnectionMonitorConfig;
}  // namespace Plumtide::Services::Connection::Config

namespace Plumtide::Scenes::Generic::ConnectionMonitor::Domain {

/// `NotConnected` is a drop that is still too short to be worth a warning.
enum class ConnectionIndicatorState { Idle, FirstWarning, SecondWarning, NotConnected };

}  // namespace Plumtide::Scenes::Generic::ConnectionMonitor::Domain

namespace Plumtide::Scenes::Generic::ConnectionMonitor {

using Domain::ConnectionIndicatorState;

struct ConnectionIndicatorModel final : Engine::Core::PanelModel {
  ReactiveProperty<ConnectionIndicatorState> IndicatorState;
};

class ConnectionIndicatorView final : public Engine::Core::PanelView<ConnectionIndicatorModel> {
 private:
  void OnModelApplied(const std::shared_ptr<ConnectionIndicatorModel>& model) override;
  // Ends the model's calls to Show, which would otherwise reach a disposed view.
  void OnDispose() override { _stateSubscription.Dispose(); }
  void Show(ConnectionIndicatorState state);

  static constexpr std::string_view AnimState = "state";
  static constexpr std::string_view AnimVisible = "visible";
  // Lists the parameters that Show sets; one added there belongs here too.
  WiredAnimator _animator{this, "animator", {.Parameters = {AnimState, AnimVisible}}};
  Subscription _stateSubscription;
};

class ConnectionIndicatorPresenter final
    : public Engine::Core::PanelPresenter<ConnectionIndicatorView, ConnectionIndicatorModel> {
 public:
  using PanelPresenter::PanelPresenter;

 private:
  void OnInjected() override;
  void Update(int secondsSinceLastPing);
  ConnectionIndicatorState WarningAfter(int seconds) const;
  Routine ClearAfterLogin();

  Inject<Services::Connection::Config::ConnectionMonitorConfig> _connectionMonitorConfig;
  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitorService;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  // Holds at most one ClearAfterLogin, since Update stops the old one before it starts another.
  Routines _waiting{this};
  // True from a drop until ClearAfterLogin is through, so that updates on a healthy link start no
  // routine.
  bool _isWaitForLogin = false;
};

}  // namespace Plumtide::Scenes::Generic::ConnectionMonitor

namespace Plumtide::Scenes::Generic::ConnectionMonitor::Factory {

/// Makes the one indicator of the process.
class ConnectionMonitorFactory final : public Engine::Core::PtdFactory, public IInitializable, public IDisposable {
 public:
  // The task is not awaited, so _indicatorPresenter stays null until the view has loaded.
  void Initialize() override { CreateIndicator(); }
  void Dispose() override;

 private:
  Task<> CreateIndicator();

  std::shared_ptr<ConnectionIndicatorPresenter> _indicatorPresenter;
};

}  // namespace Plumtide::Scenes::Generic::ConnectionMonitor::Factory
