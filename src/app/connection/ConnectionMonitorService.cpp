/*
 * Watches the game server link and publishes its health as reactive properties. A routine waits
 * for the first connection and then polls twice a second, comparing the link with the last known
 * state, so a drop is noticed as a change. Clear swaps that routine for one that first gives the
 * old socket time to close, and StopFastReconnect ends a drop by hand while polling goes on.
 */
#include "app/connection/ConnectionMonitorService.h"

#include <cmath>
#include <numeric>

#include "net/codec/TimeUtils.h"
#include "net/connection/NioClient.h"

using CV::Framework::SharedModels::Login::LoginState;

namespace Plumtide::Services::Connection {
namespace {

constexpr std::size_t AveragePingAmount = 5;
constexpr Seconds PollInterval = 500ms;
constexpr Seconds LongestWaitForClose = 3s;

}  // namespace

void ConnectionMonitorService::Initialize() {
  const Action combine(this, [this] {
    _isConnectedAndLoggedIn = *_isConnected && *_loginModel->State() == LoginState::SignedInGameServerIdle;
  });
  SubscribeToAll(combine, _isConnected, _loginModel->State());
  _signalSubscriber->Subscribe<PlatformClient::StopFastReconnectSignal>(this,
                                                                        &ConnectionMonitorService::StopFastReconnect);
  _monitoring.Start(Monitor());
}

void ConnectionMonitorService::Clear() {
  // Polling has to stop before the reset, or a poll on the old socket could undo it. The seconds
  // are reset after the lost flag, as the indicator reads the flag when they change.
  _monitoring.StopAll();
  _isLostConnection = false;
  _isConnected = false;
  _secondsSinceLastPing = 0;
  _monitoring.Start(MonitorNextConnection());
}

bool ConnectionMonitorService::IsOnline() const {
  const Nio::NioClient* client = _netClient->NioClient();
  return client != nullptr && _platformNetClient->IsConnected() && !client->Sender().isBroken();
}

Routine ConnectionMonitorService::Monitor() {
  co_await WaitUntil([this] { return IsOnline(); });
  while (true) {
    co_await Delay(PollInterval);
    Poll();
  }
}

Routine ConnectionMonitorService::MonitorNextConnection() {
  // The old session's socket is about to be closed, which must not count as a drop.
  co_await WaitUntil([this] { return !IsOnline(); }, LongestWaitForClose);
  co_await Monitor();
}

void ConnectionMonitorService::Poll() {
  if (_netClient->NioClient() == nullptr) return;

  // Acting on changes alone lets StopFastReconnect's false flags stand: the next poll finds the
  // link down, as recorded, and reports no new drop.
  if (const bool online = IsOnline(); online != *_isConnected) {
    _isConnected = online;
    _isLostConnection = !online;
  }

  Nio::GSConnection& connection = _netClient->NioClient()->Sender();
  // A connection that has never come up has heard nothing yet, so the silence is still that of the one before.
  if (connection.SessionPingLastTime != 0) _lastHeard = connection.SessionPingLastTime;
  // The fraction is dropped: 4900 ms of silence count as 4 seconds.
  _secondsSinceLastPing = static_cast<int>((Nio::TimeUtils::currentTimeMillis() - _lastHeard) / 1000);
  if (*_isConnected) UpdateAveragePing(connection.LatestPingTimes);
}

void ConnectionMonitorService::UpdateAveragePing(Nio::PingTimes& pingTimes) {
  while (const auto ping = pingTimes.TryDequeue()) {
    // Keeps the newest five: after 10, 20, 30, 40 and 50 a ping of 60 pushes out the 10, and the
    // average goes from 30 to 40.
    if (_latestPings.size() == AveragePingAmount) _latestPings.pop_front();
    _latestPings.push_back(*ping);
  }
  // Before the first ping there is nothing to divide by.
  if (_latestPings.empty()) return;

  const float sum = std::accumulate(_latestPings.begin(), _latestPings.end(), 0.0f);
  _averagePing = static_cast<int>(std::lrint(sum / static_cast<float>(_latestPings.size())));
}

void ConnectionMonitorService::StopFastReconnect() {
  _netClient->HardDisconnect();
  _isConnected = false;
  _isLostConnection = false;
}

}  // namespace Plumtide::Services::Connection
