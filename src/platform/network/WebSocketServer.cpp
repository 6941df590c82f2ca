/*
 * Wraps a Qt server that listens on the IPv4 loopback address and turns each connection whose
 * handshake is complete into a WebSocket for the Accepted handlers. Everything is configured
 * before listening starts, so that no caller meets a half-configured server.
 */
#include "platform/network/WebSocketServer.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/network/TlsConfiguration.h"

namespace Platform {

WebSocketServer::WebSocketServer(const std::string& subprotocol, const std::optional<Tls::Identity>& identity, int port)
    : _server(std::make_unique<QWebSocketServer>(
          QString(), identity ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode)) {
  if (identity) _server->setSslConfiguration(Tls::ServerConfiguration(*identity));
  _server->setSupportedSubprotocols({QString::fromStdString(subprotocol)});
  _server->setMaxPendingConnections(Tls::MostWaitingConnections);
  QObject::connect(_server.get(), &QWebSocketServer::newConnection, [this] { AcceptPending(); });
  if (!_server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
    throw std::runtime_error("Cannot listen for sockets: " + _server->errorString().toStdString());
  }
}

WebSocketServer::~WebSocketServer() = default;

// After a start with port 0 this is the port that the system picked.
int WebSocketServer::Port() const { return _server->serverPort(); }

void WebSocketServer::AcceptPending() {
  while (QWebSocket* socket = _server->nextPendingConnection()) {
    // Qt makes the server the socket's parent. Without this, both the server and the unique_ptr
    // would delete it.
    socket->setParent(nullptr);
    Accepted.RaiseGuarded(Make<WebSocket>(std::unique_ptr<QWebSocket>(socket)));
  }
}

}  // namespace Platform
