/*
 * Runs one connection as a state machine on top of QWebSocket, with the public class only
 * forwarding to its End. Outgoing messages gather in a locked outbox, which the main thread
 * empties into the socket; incoming ones arrive as Qt signals and are raised as the owner's
 * events. However a connection ends, other than by destruction, the path leads through FinishSoon
 * to a queued Finish, which raises the closing events. Two ends in the same process find each
 * other by their ports and share message counts, from which Traffic learns what is still in
 * flight.
 */
#include "platform/network/WebSocket.h"

#include <QCoreApplication>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>
#include <atomic>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/network/TlsConfiguration.h"
#include "platform/network/Traffic.h"

namespace Platform {
namespace {

// 32 shifted left by 20 bits is 33,554,432 bytes, or 32 MiB.
constexpr quint64 LargestMessage = 32 << 20;

/// What one end lets the other know when both are in this process.
struct Tally {
  // Atomic because Send raises it on any thread while the other end reads it on the main one.
  // HasEnded is touched on the main thread only.
  std::atomic<std::uint64_t> Sent = 0;
  bool HasEnded = false;
};

}  // namespace

class WebSocket::End final : public QObject, public Traffic::Exchange {
 public:
  using Message = std::variant<Bytes, std::string>;

  End(WebSocket& owner, std::unique_ptr<QWebSocket> socket) : _owner(owner), _socket(std::move(socket)) {
    Ends().push_back(this);
    _socket->setMaxAllowedIncomingFrameSize(LargestMessage);
    _socket->setMaxAllowedIncomingMessageSize(LargestMessage);
    connect(_socket.get(), &QWebSocket::connected, this, &End::OnConnected);
    connect(_socket.get(), &QWebSocket::binaryMessageReceived, this, &End::OnBinary);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, &End::OnText);
    connect(_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &End::OnError);
    connect(_socket.get(), &QWebSocket::disconnected, this, &End::FinishSoon);
    connect(_socket.get(), &QWebSocket::aboutToClose, this, [this] { _aboutToClose = true; });
  }

  ~End() override {
    // The peer is told through the tally, which outlives this object. Signals are disconnected
    // before the abort, so that cutting the socket cannot call back into a half-destroyed End; a
    // Finish that is still queued is dropped with the QObject.
    std::erase(Ends(), this);
    _tally->HasEnded = true;
    _socket->disconnect(this);
    _socket->abort();
  }

  WebSocketState State() const { return _state; }

  void SetLargestMessage(std::uint64_t bytes) {
    _socket->setMaxAllowedIncomingFrameSize(bytes);
    _socket->setMaxAllowedIncomingMessageSize(bytes);
  }

  std::uint64_t Unsent() {
    // Qt's own buffer counts only while the socket is open; the outbox holds what has not reached
    // Qt yet.
    const std::uint64_t written = _state == WebSocketState::Open ? _socket->bytesToWrite() : 0;
    const std::scoped_lock lock(_outboxMutex);
    return written + _outboxSize;
  }

  void Open(const Uri& url, const std::string& subprotocol) {
    if (_state != WebSocketState::New) throw std::logic_error("A WebSocket opens only once");
    _state = WebSocketState::Connecting;
    _address = url;
    if (url.Scheme() == "wss") {
      QSslConfiguration tls = Tls::ClientConfiguration();
      // This value allows exactly TLS 1.2, neither older nor newer.
      tls.setProtocol(QSsl::TlsV1_2);
      _socket->setSslConfiguration(tls);
    }
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({QString::fromStdString(subprotocol)});
    _socket->open(QUrl(QString::fromStdString(url.Text())), options);
  }

  void BecomeOpen() {
    _state = WebSocketState::Open;
    _localPort = _socket->localPort();
    _peerPort = _socket->peerPort();
    // Messages are small and someone waits for each.
    if (auto* tcp = _socket->findChild<QAbstractSocket*>()) tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Two ends belong together when their ports mirror each other: local 50000 and peer 8080 here,
    // local 8080 and peer 50000 there. Whichever opens second makes the link for both, since an
    // end that has not opened still has ports 0. Ends that already have a partner are passed over.
    // Counting starts with construction, so messages sent before the link are not missed.
    for (End* other : Ends()) {
      const bool mirrors = other->_localPort == _peerPort && other->_peerPort == _localPort;
      if (!mirrors || other->_peerTally) continue;
      _peerTally = other->_tally;
      other->_peerTally = _tally;
    }
  }

  void Close(std::uint16_t code, const std::string& reason) {
    // Without an open connection there is nobody to send a close frame to, so it ends as an abort,
    // with code 1006.
    if (_state != WebSocketState::Open) return Abort();
    // This must come before the change of state, because WriteOutbox discards the messages once
    // the state is no longer Open.
    WriteOutbox();
    _state = WebSocketState::Closing;
    _socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), QString::fromStdString(reason));
  }

  void Abort() {
    if (_state == WebSocketState::Closing || _state == WebSocketState::Closed) return;
    // Leaving Open or Connecting at once keeps messages and a late connect from raising events
    // before Finish runs.
    _state = WebSocketState::Closing;
    FinishSoon();
  }

  void Send(Message message) {
    const std::scoped_lock lock(_outboxMutex);
    if (_state != WebSocketState::Open) return;
    ++_tally->Sent;
    _outboxSize += std::visit([](const auto& each) { return each.size(); }, message);
    _outbox.push_back(std::move(message));
    // Only the message that fills an empty outbox posts an event. Three quick sends thus cost one
    // event, and WriteOutbox takes all three together in order.
    if (_outbox.size() == 1) QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }

  bool IsUnderWay() const override {
    if (_state == WebSocketState::Closed) return false;
    // A closing end counts until Finish has run, so that Settle does not return before Closed has
    // been raised.
    if (_finishing || _state == WebSocketState::Closing) return true;
    if (_state == WebSocketState::Connecting) return !IsWithheld();
    // If the peer has sent 5 messages and 3 have arrived, two are in flight and this end is under
    // way. A peer that has ended also counts, until this end has noticed it and finished. With a
    // peer in another process there is no tally, and an open end counts as quiet.
    return _peerTally && (_peerTally->HasEnded || _peerTally->Sent > _received);
  }

  bool Awaits(int port, std::string_view path) const override {
    // The state is tested first because the address is empty until Open has been called.
    return _state == WebSocketState::Connecting && _address->Port() == port &&
           (path.empty() || _address->Path() == path);
  }

 private:
  static std::vector<End*>& Ends() {
    static auto* const ends = new std::vector<End*>;
    return *ends;
  }

  void customEvent(QEvent*) override { WriteOutbox(); }

  void WriteOutbox() {
    std::unique_lock lock(_outboxMutex);
    // The messages are moved out under the lock and sent after its release, so that a thread in
    // Send never waits for the socket.
    const std::vector<Message> messages = std::exchange(_outbox, {});
    _outboxSize = 0;
    lock.unlock();
    if (_state != WebSocketState::Open) return;
    for (const Message& message : messages) {
      if (const auto* bytes = std::get_if<Bytes>(&message)) {
        _socket->sendBinaryMessage(QByteArray(reinterpret_cast<const char*>(bytes->data()), std::ssize(*bytes)));
      } else {
        _socket->sendTextMessage(QString::fromStdString(std::get<std::string>(message)));
      }
    }
    _socket->flush();
  }

  void OnConnected() {
    if (_state != WebSocketState::Connecting) return;
    BecomeOpen();
    _owner.Opened.RaiseGuarded();
  }

  void OnBinary(const QByteArray& message) {
    // Counted even if the message is then ignored for the state; otherwise the peer's Sent would
    // stay ahead and this end would seem busy.
    ++_received;
    if (_state == WebSocketState::Open) _owner.BinaryReceived.RaiseGuarded(Bytes(message.begin(), message.end()));
  }

  void OnText(const QString& message) {
    ++_received;
    if (_state == WebSocketState::Open) _owner.TextReceived.RaiseGuarded(message.toStdString());
  }

  void OnError(QAbstractSocket::SocketError error) {
    // Qt also calls it an error when the peer hangs up on an open connection; the close code tells that.
    const bool hungUp = error == QAbstractSocket::RemoteHostClosedError && _state != WebSocketState::Connecting;
    // The first error is kept, as later ones tend to be consequences of it. Errors while closing
    // are not recorded, for the end is then expected.
    if (!hungUp && _state != WebSocketState::Closing && !_error) _error = _socket->errorString().toStdString();
    FinishSoon();
  }

  /// Qt reports an end from inside its own calls, by several signals and in no fixed order.
  void FinishSoon() {
    // The first signal queues Finish and the others find the flag set, so Closed is raised once.
    if (!std::exchange(_finishing, true)) QMetaObject::invokeMethod(this, &End::Finish, Qt::QueuedConnection);
  }

  void Finish() {
    // Read before the abort below. Qt's close code means something only if a close frame has
    // passed; otherwise 1006 is reported. An error's text takes the place of the peer's reason.
    const std::uint16_t code = _aboutToClose ? std::uint16_t(_socket->closeCode()) : AbnormalClosure;
    const std::string reason = _error.value_or(_socket->closeReason().toStdString());
    // Set before the events are raised, so that their handlers already see a closed socket.
    _state = WebSocketState::Closed;
    _tally->HasEnded = true;
    _socket->disconnect(this);
    _socket->abort();
    if (_error) _owner.Failed.RaiseGuarded(*_error);
    _owner.Closed.RaiseGuarded(code, reason);
  }

  WebSocket& _owner;
  const std::unique_ptr<QWebSocket> _socket;
  // Written on the main thread only; atomic because Send and State read it from others.
  std::atomic<WebSocketState> _state = WebSocketState::New;
  std::optional<Uri> _address;
  std::optional<std::string> _error;
  /// A close frame has been sent or received.
  bool _aboutToClose = false;
  bool _finishing = false;

  std::mutex _outboxMutex;
  std::vector<Message> _outbox;
  std::uint64_t _outboxSize = 0;

  quint16 _localPort = 0;
  quint16 _peerPort = 0;
  std::uint64_t _received = 0;
  // Shared, so that the peer can still read the count and the end mark after this End is gone.
  const std::shared_ptr<Tally> _tally = std::make_shared<Tally>();
  std::shared_ptr<const Tally> _peerTally;
};

WebSocket::WebSocket() : _end(std::make_unique<End>(*this, std::make_unique<QWebSocket>())) {}

WebSocket::WebSocket(std::unique_ptr<QWebSocket> accepted) : _end(std::make_unique<End>(*this, std::move(accepted))) {
  _end->BecomeOpen();
}

WebSocket::~WebSocket() = default;

void WebSocket::Open(const Uri& url, const std::string& subprotocol) { _end->Open(url, subprotocol); }
void WebSocket::Close(std::uint16_t code, const std::string& reason) { _end->Close(code, reason); }
void WebSocket::Abort() { _end->Abort(); }
void WebSocket::Send(ByteView message) { _end->Send(Bytes(message.begin(), message.end())); }
void WebSocket::SendText(const std::string& message) { _end->Send(message); }
WebSocketState WebSocket::State() const { return _end->State(); }
std::uint64_t WebSocket::Unsent() { return _end->Unsent(); }
void WebSocket::SetLargestMessage(std::uint64_t bytes) { _end->SetLargestMessage(bytes); }

}  // namespace Platform
