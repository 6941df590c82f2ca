/*
 * Builds each socket in two layers: an adapter for the chosen library, wrapped in a monitor that
 * watches the device's network. The monitor subscribes to network changes in Connect and
 * unsubscribes in Close, whether the owner or a network change calls it.
 */
#include "net/connection/WebSocketFactory.h"

#include "net/connection/LogTypes.h"
#include "net/connection/WebSocketAdapters.h"

using CV::Framework::PlatformNetClient::Extras::WebSocketFactory;
using CV::Framework::PlatformNetClient::WebSocket::AltHttpWebSocket;
using CV::Framework::PlatformNetClient::WebSocket::WebSocketLibClient;

namespace CV::Framework::PlatformNetClient {

using namespace NetworkState;

std::shared_ptr<Nio::IWebSocket> WebSocketFactory::Create(const Uri& url) {
  return Make<WebSocketWithNetStateMonitor>(CreateAdapter(url));
}

std::shared_ptr<Nio::IWebSocket> WebSocketFactory::CreateAdapter(const Uri& url) const {
  switch (_forcedLibrary ? *_forcedLibrary : WebSocketLibrary::WebSocketLib) {
    case WebSocketLibrary::WebSocketLib:
      return Make<WebSocketLibClient>(url, _signalSender.Shared());
    case WebSocketLibrary::AltHttp:
      return Make<AltHttpWebSocket>(url, _signalSender.Shared());
  }
  // Reached only by a value outside the enum's names, such as a cast integer.
  throw std::out_of_range("Unknown WebSocket library");
}

void WebSocketWithNetStateMonitor::Connect() {
  CVLog::Log(PlatformNetClientLogType::Network, "WebSocket client connecting to: {0}", Url().Text());
  // Taken before subscribing, so the first change is compared with the state at connect time.
  _previousNetState = NetworkStateHandler::State();
  NetworkStateHandler::NetStateChangedEvent().Subscribe(this, &WebSocketWithNetStateMonitor::OnNetworkStateChanged);
  _socket->Connect();
}

void WebSocketWithNetStateMonitor::Close() {
  NetworkStateHandler::NetStateChangedEvent().Unsubscribe(this, &WebSocketWithNetStateMonitor::OnNetworkStateChanged);
  _socket->Close();
}

void WebSocketWithNetStateMonitor::OnNetworkStateChanged(NetState newState) {
  const NetState previous = std::exchange(_previousNetState, newState);
  if (newState == previous) return;
  CVLog::Log(LogType::Connection, "NetState changed from {0} to {1}", previous, newState);
  // Coming from no known network closes nothing, but the new state is remembered. So NotConnected
  // to a network keeps the socket, and a later move from that network to another state closes it.
  if (previous != NetState::Undefined && previous != NetState::NotConnected) Close();
}

}  // namespace CV::Framework::PlatformNetClient
