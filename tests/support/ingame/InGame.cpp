/*
 * Reads the running game through its container, and waits by stepping it until a condition holds.
 * A wait that runs out of time throws.
 */
#include "support/ingame/InGame.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/connection/IConnectionMonitorService.h"
#include "framework/core/shared/IUserModel.h"

namespace Testing {

using namespace Plumtide;

AppState InGame::State() { return *Get<Services::AppStates::IAppStateService>().CurrentState(); }

void InGame::WaitForState(AppState state, Seconds limit) {
  if (StepUntil([&] { return State() == state; }, limit)) return;
  throw std::runtime_error(fmt::format("The game is still in {}, not in {}", State(), state));
}

void InGame::WaitUntilOnline(Seconds limit) {
  // Looked up once, before the waiting. State looks its service up afresh at each check, as the
  // active scene may change in between.
  const auto& monitor = Get<Services::Connection::IConnectionMonitorService>();
  if (!StepUntil([&] { return *monitor.IsConnectedAndLoggedIn(); }, limit)) {
    throw std::runtime_error("The game is offline");
  }
}

int InGame::UserId() { return *Get<CV::Framework::SharedModels::User::IUserModel>().UserId(); }

}  // namespace Testing
