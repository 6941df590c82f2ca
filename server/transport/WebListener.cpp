#include "server/transport/WebListener.h"

#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <variant>

#include <fmt/format.h>

#include "platform/network/TlsConfiguration.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace Plumtide::Server {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";

std::string_view ReasonOf(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 408:
      return "Request Timeout";
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    default:
      return status < 400 ? "OK" : "Error";
  }
}

/// A request whose head has been read, and how much body it still waits for.
struct Head {
  WebRequest Request;
  std::size_t BodyLength = 0;
  bool KeepsAlive = true;
  bool ExpectsContinue = false;
};

/// What is wrong with a head, as the status that answers it.
struct Refusal {
  int Status;
  std::string Why;
};

/// At most: empty ones are dropped.
std::size_t FieldsIn(std::string_view form) { return std::ranges::count(form, '&') + 1; }

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c < 0x7F && c != ':'; });
}

std::variant<Head, Refusal> ReadHead(std::string_view text, const WebLimits& limits) {
  std::vector<std::string> lines = Split(text, LineEnd);
  if (lines.size() > limits.MostHeaderFields + 1) return Refusal{431, "The request has too many header fields."};
  const std::vector<std::string> start = Split(lines.front(), ' ');
  if (start.size() != 3 || !IsToken(start[0]) || !start[1].starts_with('/') || !start[2].starts_with("HTTP/1."))
    return Refusal{400, "That is no request line."};

  Head head;
  head.Request.Method = ToUpper(start[0]);
  const std::size_t queryStart = start[1].find('?');
  for (const std::string& segment : Split(start[1].substr(0, queryStart), '/')) {
    if (!segment.empty()) head.Request.Path.push_back(PercentDecode(segment));
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t colon = lines[i].find(':');
    // A line that goes on from the one before it is obsolete, and would hide a field from whoever reads it.
    if (colon == std::string::npos || !IsToken(std::string_view(lines[i]).substr(0, colon)))
      return Refusal{400, "That is no header field."};
    head.Request.Headers.Set(lines[i].substr(0, colon),
                             std::string(Trim(std::string_view(lines[i]).substr(colon + 1))));
  }

  const HttpHeaders& headers = head.Request.Headers;
  if (headers.Get("Transfer-Encoding")) return Refusal{501, "Only a body of a stated length is read."};
  if (const auto length = headers.Get("Content-Length")) {
    const auto parsed = std::ranges::all_of(*length, [](char c) { return c >= '0' && c <= '9'; })
                            ? TryParse<std::uint64_t>(*length)
                            : std::nullopt;
    if (!parsed) return Refusal{400, "That is no length."};
    head.BodyLength = *parsed;
  }
  const std::string connection = ToLower(headers.Get("Connection").value_or(""));
  head.KeepsAlive = start[2] == "HTTP/1.1" ? !Contains(connection, "close") : Contains(connection, "keep-alive");
  head.ExpectsContinue = EqualsIgnoreCase(headers.Get("Expect").value_or(""), "100-continue");

  std::string fields = queryStart == std::string::npos ? "" : start[1].substr(queryStart + 1);
  head.Request.Fields = DecodeForm(fields);
  return head;
}

/// What a body counts in the load: up to a form's size among the forms, and the rest among the large bodies.
struct Share {
  std::size_t Form = 0;
  std::size_t Beyond = 0;
};

/// What all connections hold together.
struct Load {
  bool Takes(const Share& share, const WebLimits& limits) const {
    return Forms + share.Form <= limits.LargestForms && Bodies + share.Beyond <= limits.LargestBodies;
  }
  void Add(const Share& share) {
    Forms += share.Form;
    Bodies += share.Beyond;
  }
  void Remove(const Share& share) {
    Forms -= share.Form;
    Bodies -= share.Beyond;
  }

  std::size_t Forms = 0;
  std::size_t Bodies = 0;
  std::size_t Connections = 0;
};

/// A body's share of the load, given back when the last copy of its request is gone.
class HeldBody {
 public:
  HeldBody(std::shared_ptr<Load> load, Share share) : _load(std::move(load)), _share(share) {}
  HeldBody(const HeldBody&) = delete;
  HeldBody& operator=(const HeldBody&) = delete;
  ~HeldBody() { _load->Remove(_share); }

 private:
  const std::shared_ptr<Load> _load;
  const Share _share;
};

}  // namespace

std::string WebRequest::Field(std::string_view name) const {
  const auto field = std::ranges::find(Fields, name, &FormFields::value_type::first);
  return field == Fields.end() ? std::string() : field->second;
}

std::optional<std::string> WebRequest::Part(std::string_view name) const {
  const std::vector<std::string> type = Split(Headers.Get("Content-Type").value_or(""), "boundary=");
  if (type.size() != 2) return std::nullopt;
  for (const std::string& part : Split("\r\n" + Body, "\r\n--" + Replace(type.back(), "\"", ""))) {
    const std::size_t end = part.find(HeadEnd);
    if (end != std::string::npos && Contains(part.substr(0, end), fmt::format(" name=\"{}\"", name)))
      return part.substr(end + HeadEnd.size());
  }
  return std::nullopt;
}

/// One caller's connection. It reads one request, waits for its answer, then reads the next.
class Connection final : public QObject {
 public:
  Connection(QTcpSocket& socket, WebListener& listener, const WebListener::Limits& limits,
             const std::shared_ptr<Load>& load)
      : QObject(&socket),
        _socket(socket),
        _listener(listener),
        _limits(limits),
        _load(load),
        _chunk(std::max<std::size_t>(limits.LargestHead + HeadEnd.size(), 64 << 10)) {
    ++_load->Connections;
    // What the caller sends ahead waits in the system's buffer, which soon stops the sender.
    _socket.setReadBufferSize(static_cast<qint64>(_chunk));
    _idle.setSingleShot(true);
    _idle.setInterval(limits.Idle);
    connect(&_idle, &QTimer::timeout, this, [this] { _socket.abort(); });
    connect(&_socket, &QTcpSocket::readyRead, this, &Connection::Read);
    connect(&_socket, &QTcpSocket::bytesWritten, this, &Connection::Wrote);
    connect(&_socket, &QTcpSocket::disconnected, &_socket, &QObject::deleteLater);
    _idle.start();
    Read();
  }

  ~Connection() override {
    if (!_isCut) --_load->Connections;
    Release();
  }

  /// Whether it waits for the answer to a request: a caller who has asked something is not cut for another.
  bool IsAnswering() const { return _isAnswering; }

  /// Ends the connection to make room for another, which it counts as gone from at once.
  void Cut() {
    if (std::exchange(_isCut, true)) return;
    --_load->Connections;
    _socket.abort();
    _socket.deleteLater();
  }

 private:
  /// Takes from the socket what the request under way needs, and no more than a chunk ahead of it.
  void Take(std::size_t wanted) {
    if (_received.size() < wanted)
      _received += _socket.read(static_cast<qint64>(wanted - _received.size())).toStdString();
  }

  void Release() { _load->Remove(std::exchange(_reserved, {})); }

  void Read() {
    if (_isAnswering || _isClosing || _socket.bytesToWrite() > static_cast<qint64>(_limits.MostUnread)) return;
    Take(_chunk);
    if (!_head) {
      const std::size_t end = _received.find(HeadEnd);
      if (end == std::string::npos) {
        if (_received.size() > _limits.LargestHead) Refuse({431, "The head of the request is too large."});
        return _idle.start();
      }
      if (end > _limits.LargestHead) return Refuse({431, "The head of the request is too large."});
      auto head = ReadHead(std::string_view(_received).substr(0, end), _limits);
      if (auto* refusal = std::get_if<Refusal>(&head)) return Refuse(*refusal);
      _head = std::get<Head>(std::move(head));
      _received.erase(0, end + HeadEnd.size());
      if (_head->BodyLength > _limits.LargestBody) return Refuse({413, "The request is too large."});
      const std::size_t form = std::min(_head->BodyLength, _limits.LargestForm);
      const Share share{.Form = form, .Beyond = _head->BodyLength - form};
      if (!_load->Takes(share, _limits)) return Refuse({503, "The server is busy; try again later."});
      _load->Add(_reserved = share);
      if (_head->ExpectsContinue) _socket.write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    Take(_head->BodyLength);
    if (_received.size() < _head->BodyLength) return _idle.start();
    const bool isForm = Contains(_head->Request.Headers.Get("Content-Type").value_or(""), "x-www-form-urlencoded");
    if (isForm && FieldsIn(std::string_view(_received).substr(0, _head->BodyLength)) > _limits.MostFields)
      return Refuse({400, "The form has too many fields."});

    WebRequest request = std::move(_head->Request);
    // The body goes with its request, and only what was read ahead of the next one stays: a connection that waits
    // after its answer holds no more than that.
    std::string ahead = _received.substr(_head->BodyLength);
    _received.resize(_head->BodyLength);
    request.Body = std::exchange(_received, std::move(ahead));
    request.Held = std::make_shared<const HeldBody>(_load, std::exchange(_reserved, {}));
    if (isForm) {
      for (auto& field : DecodeForm(request.Body)) request.Fields.push_back(std::move(field));
    }
    request.Caller = _socket.peerAddress().toString().toStdString();
    _keepsAlive = _head->KeepsAlive;
    _head.reset();
    _isAnswering = true;
    _idle.stop();
    _listener.Received.RaiseGuarded(request, {&_listener, [connection = QPointer(this)](const WebAnswer& answer) {
                                                if (connection) connection->Answer(answer);
                                              }});
  }

  void Answer(const WebAnswer& answer) {
    if (!_isAnswering) return;
    _isAnswering = false;
    Write(answer, !_keepsAlive);
    if (_keepsAlive) {
      _idle.start();
      ReadAhead();
    }
  }

  /// The caller may have sent the next request already.
  void ReadAhead() {
    if (!_received.empty() || _socket.bytesAvailable() > 0) QTimer::singleShot(0, this, &Connection::Read);
  }

  /// Nothing further of this connection is read: what the caller still sends waits in the system's buffer, which
  /// soon stops the sender. The connection stays until the caller closes it or the idle time is up, as closing it at
  /// once with unread data would reset it, and could lose the answer on its way.
  void Refuse(const Refusal& refusal) {
    _received.clear();
    Release();
    _socket.setReadBufferSize(1);
    Write({.Status = refusal.Status, .Body = refusal.Why, .ContentType = "text/plain"}, true);
    _isRefused = true;
  }

  void Write(const WebAnswer& answer, bool closes) {
    _socket.write(QByteArray::fromStdString(fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n{}", answer.Status, ReasonOf(answer.Status),
        answer.ContentType, answer.Body.size(), closes ? "Connection: close\r\n" : "", answer.Body)));
    if (closes) {
      _isClosing = true;
      disconnect(&_socket, &QTcpSocket::readyRead, this, nullptr);
      _idle.start();
    }
  }

  void Wrote() {
    if (_isRefused) return;
    if (_isClosing && _socket.bytesToWrite() == 0) {
      _socket.disconnectFromHost();
    } else if (!_isAnswering) {
      _idle.start();
      if (_socket.bytesToWrite() <= static_cast<qint64>(_limits.MostUnread)) ReadAhead();
    }
  }

  QTcpSocket& _socket;
  WebListener& _listener;
  const WebListener::Limits& _limits;
  const std::shared_ptr<Load> _load;
  /// How far ahead of the request under way it reads.
  const std::size_t _chunk;
  /// What this connection's body counts in the load.
  Share _reserved;
  QTimer _idle;
  std::string _received;
  std::optional<Head> _head;
  bool _isAnswering = false;
  bool _keepsAlive = true;
  bool _isClosing = false;
  bool _isRefused = false;
  bool _isCut = false;
};

namespace {

/// Qt counts the connections whose handshake is under way as waiting ones, and takes no new caller while its limit of
/// them is reached, nor always again once they have failed. So the limit is this server's own: as many handshakes as
/// there may be connections, and the oldest goes when one more comes.
class SecureServer final : public QSslServer {
 public:
  explicit SecureServer(std::size_t mostHandshakes) : _mostHandshakes(mostHandshakes) {
    setMaxPendingConnections(Tls::MostWaitingConnections);
  }

 protected:
  void incomingConnection(qintptr descriptor) override {
    QSslServer::incomingConnection(descriptor);
    std::erase_if(_handshakes, [](const QPointer<QSslSocket>& each) { return each.isNull() || each->isEncrypted(); });
    for (QSslSocket* socket : findChildren<QSslSocket*>(Qt::FindDirectChildrenOnly)) {
      if (socket->socketDescriptor() == descriptor) _handshakes.emplace_back(socket);
    }
    while (_handshakes.size() > _mostHandshakes) {
      if (const QPointer<QSslSocket> oldest = _handshakes.front()) oldest->abort();
      _handshakes.pop_front();
    }
  }

 private:
  const std::size_t _mostHandshakes;
  std::deque<QPointer<QSslSocket>> _handshakes;
};

}  // namespace

class WebListener::Http final {
 public:
  Http(WebListener& listener, const std::optional<Tls::Identity>& identity, Limits limits) : _limits(limits) {
    if (identity) {
      auto secure = std::make_unique<SecureServer>(_limits.MostConnections);
      secure->setSslConfiguration(Tls::ServerConfiguration(*identity));
      secure->setHandshakeTimeout(static_cast<int>(_limits.Idle.count()));
      _server = std::move(secure);
    } else {
      _server = std::make_unique<QTcpServer>();
    }
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this, &listener] {
      while (QTcpSocket* socket = _server->nextPendingConnection()) {
        if (_load->Connections < _limits.MostConnections || MakeRoom()) {
          _connections.emplace_back(new Connection(*socket, listener, _limits, _load));
        } else {
          socket->abort();
          socket->deleteLater();
        }
      }
    });
  }

  /// Every caller is this machine, so one of them could keep every connection open with a byte now and then and shut
  /// the others out. A new caller takes the place of the oldest connection that waits for no answer.
  bool MakeRoom() {
    std::erase_if(_connections, [](const QPointer<Connection>& each) { return each.isNull(); });
    const auto oldest =
        std::ranges::find_if(_connections, [](const QPointer<Connection>& each) { return !each->IsAnswering(); });
    if (oldest == _connections.end()) return false;
    (*oldest)->Cut();
    _connections.erase(oldest);
    return true;
  }

  int Listen(int port) {
    return _server->listen(QHostAddress::LocalHost, static_cast<quint16>(port)) ? _server->serverPort() : 0;
  }

  /// Each connection's socket is a child of the server.
  void CutAll() {
    for (QTcpSocket* socket : _server->findChildren<QTcpSocket*>()) socket->abort();
  }

 private:
  Limits _limits;
  std::shared_ptr<Load> _load = std::make_shared<Load>();
  std::unique_ptr<QTcpServer> _server;
  /// In the order in which they came.
  std::deque<QPointer<Connection>> _connections;
};

WebListener::WebListener(int port, const std::optional<Tls::Identity>& identity, Limits limits)
    : _http(std::make_unique<Http>(*this, identity, limits)) {
  _port = _http->Listen(port);
  if (_port == 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
}

WebListener::~WebListener() = default;

bool WebListener::IsFree(int port) {
  QTcpServer probe;
  return port > 0 && probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
}

void WebListener::CutAll() { _http->CutAll(); }

}  // namespace Plumtide::Server
