#include "platform/network/WebSocketServer.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/network/TlsConfiguration.h"

namespace Platform {
namespace {

/// Far more than the connections that a server for one machine ever has in its handshake at once.
constexpr int MostWaiting = 1 << 16;

}  // namespace

WebSocketServer::WebSocketServer(const std::string& subprotocol, const std::optional<Tls::Identity>& identity, int port)
    : _server(std::make_unique<QWebSocketServer>(
          QString(), identity ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode)) {
  if (identity) _server->setSslConfiguration(Tls::ServerConfiguration(*identity));
  _server->setSupportedSubprotocols({QString::fromStdString(subprotocol)});
  // Qt counts the connections whose handshake is under way as waiting ones, takes no new caller while its limit of them
  // is reached, and not always again once they have gone: the waiting ones are taken at once anyway, and those whose
  // handshake never ends run out of its time.
  _server->setMaxPendingConnections(MostWaiting);
  QObject::connect(_server.get(), &QWebSocketServer::newConnection, [this] { AcceptPending(); });
  if (!_server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
    throw std::runtime_error("Cannot listen for sockets: " + _server->errorString().toStdString());
  }
}

WebSocketServer::~WebSocketServer() = default;

int WebSocketServer::Port() const { return _server->serverPort(); }

void WebSocketServer::AcceptPending() {
  while (QWebSocket* socket = _server->nextPendingConnection()) {
    socket->setParent(nullptr);
    Accepted.RaiseGuarded(Make<WebSocket>(std::unique_ptr<QWebSocket>(socket)));
  }
}

}  // namespace Platform
