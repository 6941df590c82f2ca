#include "net/connection/Connector.h"

#include "net/connection/LogTypes.h"
#include "net/connection/MsgReader.h"
#include "net/connection/NetworkPoint.h"
#include "net/connection/TcpClient.h"
#include "platform/network/Resolver.h"

namespace Nio {

Connector::Connector(bool reconnectAtDisconnect, MsgReader& reader, NetworkPoint& context,
                     const ClientConfig& clientConfig)
    : _reader(reader), _context(context), _clientConfig(clientConfig), _reconnectAtDisconnect(reconnectAtDisconnect) {}

std::optional<std::string> Connector::GetIPAddress(const std::string& host) { return Resolver::AddressOf(host); }

void Connector::start(int connectNumber, Action callbackAfterMaxTries) {
  if (!_clientConfig.RoutineManager) throw std::logic_error("Thread support for Connector.run is not implemented");
  _stop = false;
  _clientConfig.RoutineManager->StartRoutine(runConnector(connectNumber, std::move(callbackAfterMaxTries)));
}

void Connector::closeAttempt() {
  if (const auto channel = _attempt.lock(); channel && _isConnecting) channel->Close();
}

Routine Connector::runConnector(int connectNumber, Action callbackAfterMaxTries) {
  while (!_stop) {
    CVLog::Log(PlatformNetClientLogType::Network, "Connection attempts left: {0}", connectNumber);
    std::shared_ptr<TcpClient> channel;
    if (ResolveAddress()) {
      channel = std::make_shared<TcpClient>(true, _clientConfig);
      co_await Attempt(channel);
    } else {
      _reconnectAtDisconnect = true;
    }

    if (_reconnectAtDisconnect) co_await WaitToRetry();
    if (_reconnectAtDisconnect && channel) channel->Close();

    if (connectNumber > 0) --connectNumber;
    if (!_reconnectAtDisconnect || connectNumber == 0) _stop = true;
    if (_reconnectAtDisconnect && connectNumber == 0) callbackAfterMaxTries();
  }
}

bool Connector::ResolveAddress() try {
  std::string& address = _clientConfig.NetworkConfig->Address;
  const std::optional<std::string> numeric = GetIPAddress(address);
  if (numeric) address = *numeric;
  return numeric.has_value();
} catch (const std::exception&) {
  return false;
}

Routine Connector::Attempt(std::shared_ptr<TcpClient> channel) {
  channel->Reconnecting = _reconnectAtDisconnect;
  _attempt = channel;
  _isConnecting = true;
  channel->Connect();
  const Seconds limit(_clientConfig.NetworkConfig->ConnectionTimeLimit);
  _hasTimedOut = !co_await WaitUntil([&] { return channel->IsConnected() || channel->Error(); }, limit);
  if (_hasTimedOut) closeAttempt();
  _isConnecting = false;

  if (_hasTimedOut || channel->Error()) {
    CVLog::LogError(PlatformNetClientLogType::Network, "Socket error during connect: {0}",
                    channel->Error().value_or("timeout"));
    _reconnectAtDisconnect = true;
  } else {
    Install(channel);
  }
}

void Connector::Install(std::shared_ptr<TcpClient> channel) {
  const NetworkConfig& config = *_clientConfig.NetworkConfig;
  CVLog::Log(PlatformNetClientLogType::Network, "Connected to: {0}:{1}", config.Address, config.Port);
  _context.getConnection().setChannel(std::move(channel));
  _context.setBroken(false);
  _reader.Register(_context);
  _reconnectAtDisconnect = false;
}

Routine Connector::WaitToRetry() {
  IRoutineManager& routines = *_clientConfig.RoutineManager;
  while (_reconnectAtDisconnect && !_context.isBroken()) co_await routines.WaitForSeconds(1);
  const auto interval = static_cast<float>(_clientConfig.NetworkConfig->ReconnectInterval);
  if (_reconnectAtDisconnect) co_await routines.WaitForSeconds(interval);
}

}  // namespace Nio
