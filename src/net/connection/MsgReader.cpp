#include "net/connection/MsgReader.h"

#include "net/codec/ValueMsg.h"
#include "net/connection/LogTypes.h"
#include "net/connection/NetworkPoint.h"
#include "net/connection/TcpClient.h"

namespace Nio {

std::string MsgReaderImpl::GetHostname(const Socket& socket) { return socket.Url().Host(); }

int MsgReaderImpl::GetPort(const Socket& socket) { return socket.Url().Port(); }

void MobileMsgReaderImpl::Register(NetworkPoint& point) {
  _point = &point;
  Run();
}

void MobileMsgReaderImpl::Run() try {
  if (_point == nullptr) return;
  const TcpClient* channel = _point->getConnection().getChannel();
  // A reader is only registered once its socket is up, so this is a fault of the caller, not of the network.
  if (channel == nullptr) return CVLog::LogException(std::logic_error("The connection has no channel"));

  const Socket& socket = channel->Client();
  const std::string address = fmt::format("{}:{}", GetHostname(socket), GetPort(socket));
  // The worker thread announces the connection too, but at a moment of its own within the frame: marked here, the
  // point is connected from this frame on, whoever asks.
  _point->onConnect();
  _point->addMsg(std::make_shared<Msg::Str>(LocalMsg::Connected, address));

  _subscriptions.Renew();
  _isListening = true;
  IWebSocket& webSocket = socket.WebSocket();
  webSocket.DisconnectedEvent().Subscribe(_subscriptions,
                                          std::bind_front(&MobileMsgReaderImpl::OnSocketDisconnected, this));
  webSocket.BinaryReceivedEvent().Subscribe(_subscriptions, [this] { OnSocketBinaryMessageReceived(); });
  webSocket.FlushMessages();
} catch (const std::exception& error) {
  CVLog::Log(PlatformNetClientLogType::Network, "Message reader error: {0}", error.what());
}

void MobileMsgReaderImpl::OnSocketBinaryMessageReceived() try {
  Connection& connection = _point->getConnection();
  // One message may hold several frames.
  while (_isListening && connection.getChannel()->Available() > 0) _point->addMsg(connection.read());
} catch (const UnreadablePeerException& error) {
  CVLog::LogWarning(LogType::Connection, "{0}, so the connection is dropped", error.what());
  if (_isListening.exchange(false)) _point->reportBroken(error.what());
}

void MobileMsgReaderImpl::OnSocketDisconnected(std::uint16_t, const std::string& message) {
  if (_isListening) _point->reportBroken(message);
}

}  // namespace Nio
