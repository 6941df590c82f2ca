/*
 * Bridges the platform socket's events to the IWebSocket interface. Binary messages are both
 * queued for Recv and announced, while text is only announced. Errors and closes pass through
 * shared helpers that record the error, raise the events and send a signal on the bus; the
 * subclasses choose which helpers run. Before Connect there is no platform socket, so Send drops
 * its data and Close only logs.
 */
#include "net/connection/WebSocketAdapters.h"

#include "framework/core/signals/SignalBus.h"
#include "net/connection/ConnectionSignals.h"
#include "net/connection/LogTypes.h"
#include "platform/core/EngineLog.h"
#include "platform/network/WebSocket.h"
#include "platform/text/Dates.h"

namespace CV::Framework::PlatformNetClient::WebSocket {

WebSocketAdapter::WebSocketAdapter(Uri url, std::shared_ptr<ISignalSender> signalSender)
    : _url(std::move(url)), _signalSender(std::move(signalSender)) {
  // Reads the member, because the parameter has already been moved from.
  if (_url.Scheme() != "ws" && _url.Scheme() != "wss")
    throw std::invalid_argument("Unsupported protocol: " + _url.Scheme());
}

// A recorded error counts as disconnected even while the platform socket still says Open.
bool WebSocketAdapter::IsConnected() const { return _socket && _socket->State() == WebSocketState::Open && !_hasError; }

void WebSocketAdapter::Connect() {
  _socket = Make<Platform::WebSocket>();
  // All handlers are attached before Open, so an event raised during opening is not missed.
  // OnError and OnClosed are virtual, so these member pointers reach the subclass's version.
  _socket->Opened.Subscribe(this, &WebSocketAdapter::OnOpened);
  _socket->BinaryReceived.Subscribe(this, &WebSocketAdapter::OnBinary);
  _socket->TextReceived.Subscribe(this, [this](const std::string& text) { _messageReceived.Raise(text); });
  _socket->Failed.Subscribe(this, &WebSocketAdapter::OnError);
  _socket->Closed.Subscribe(this, &WebSocketAdapter::OnClosed);
  _socket->Open(_url, "binary");
}

void WebSocketAdapter::Close() {
  CVLog::Log(PlatformNetClientLogType::Network, "Close socket that is in state {0}, client initiated: {1}",
             _socket ? EnumName(_socket->State()) : "", _url.Text());
  if (_socket) _socket->Close();
}

void WebSocketAdapter::Send(ByteView buffer) {
  if (_socket) _socket->Send(buffer);
}

std::optional<Bytes> WebSocketAdapter::Recv() {
  // Returns at once when nothing waits, so a caller can poll.
  if (_messages.empty()) return std::nullopt;
  Bytes oldest = std::move(_messages.front());
  _messages.pop_front();
  return oldest;
}

// Announces the queued messages again without removing them; only Recv does that. With two waiting
// and a handler that calls Recv once for each announcement, both are announced and the queue ends
// empty. A message that nobody takes is announced again at the next flush.
void WebSocketAdapter::FlushMessages() {
  // A handler takes messages while they are announced.
  const std::deque<Bytes> waiting = _messages;
  LogFlush(waiting.size());
  for (const Bytes& message : waiting) _binaryReceived.Raise(message);
}

void WebSocketAdapter::OnOpened() {
  CVLog::Log(PlatformNetClientLogType::Network, "Connected successful {0}, State: {1}", _url.Text(), _socket->State());
  // Clears an error left from an earlier attempt before the event is raised, since it would keep
  // IsConnected false for the handlers.
  SetError(std::nullopt);
  _connected.Raise();
}

void WebSocketAdapter::OnBinary(const Bytes& message) {
  // Queued before it is announced, so that a handler can fetch this message with Recv.
  _messages.push_back(message);
  _binaryReceived.Raise(message);
}

void WebSocketAdapter::OnClosed(std::uint16_t code, const std::string& reason) {
  CVLog::Log(PlatformNetClientLogType::Network, "Socket closed {0}. Code {1} message {2}", _url.Text(), code, reason);
  ReportDisconnect(code, reason);
}

void WebSocketAdapter::SetError(std::optional<std::string> error) {
  _error = std::move(error);
  // Both fields are written only here, which keeps the flag in step with the text.
  _hasError = _error.has_value();
}

void WebSocketAdapter::ReportError(const std::string& error) {
  // The error is stored first, so handlers of the event already see it in Error() and find
  // IsConnected false.
  SetError(error);
  CVLog::LogError(PlatformNetClientLogType::Network, "Socket error {0}, Error: {1}", _url.Text(), error);
  _errorReported.Raise(error);
}

void WebSocketAdapter::ReportDisconnect(std::uint16_t code, const std::string& reason) {
  // Subscribers of this socket hear of the drop, with its code and reason, before the bus gets a
  // signal without them.
  _disconnected.Raise(code, reason);
  _signalSender->SendEmpty<DisconnectCompleteSignal>();
}

WebSocketLibClient::WebSocketLibClient(Uri url, std::shared_ptr<ISignalSender> signalSender)
    : WebSocketAdapter(std::move(url), std::move(signalSender)) {
  CVLog::Log(PlatformNetClientLogType::Network, "Create WebSocketLib client");
}

void WebSocketLibClient::OnError(const std::string& message) { ReportError(message.empty() ? "unknown" : message); }

void WebSocketLibClient::OnClosed(std::uint16_t code, const std::string& reason) {
  // Set before the base raises the disconnect, so its listeners find an error. It replaces an
  // earlier one: after "timeout" and then a close, Error() gives the "Socket closed" text.
  SetError(fmt::format("Socket closed: {0}", Url().Text()));
  WebSocketAdapter::OnClosed(code, reason);
}

void WebSocketLibClient::LogFlush(std::size_t count) const {
  CVLog::Log(PlatformNetClientLogType::Network, "FlushMessages() count: {0}", count);
}

AltHttpWebSocket::AltHttpWebSocket(Uri url, std::shared_ptr<ISignalSender> signalSender)
    : WebSocketAdapter(std::move(url), std::move(signalSender)) {
  CVLog::Log(PlatformNetClientLogType::Network, "Create AltHttp client");
}

// Unlike the other kind, this one records an error only here: a close with no failure before it
// leaves Error() empty.
void AltHttpWebSocket::OnError(const std::string& message) {
  const std::string error = message.empty() ? fmt::format("unknown error: {0}", Url().Text()) : message;
  ReportError(error);
  ReportDisconnect(0, error);
}

void AltHttpWebSocket::LogFlush(std::size_t count) const {
  EngineLog::Info(fmt::format("[{0}] FlushMessages() count: {1}", FormatUtc(Time::UtcNow(), "HH:mm:ss.fff"), count));
}

}  // namespace CV::Framework::PlatformNetClient::WebSocket
