/*
 * Reads HTTP requests from loopback sockets through Qt's events, records them and writes back the
 * answers queued for their path. Each readyRead leads to Read, which has Parse try the bytes so
 * far, then takes an answer from NextAnswer and either writes it or keeps it until Release.
 * Because signals drive all this, nothing is served unless the thread's events are being
 * delivered.
 */
#include "support/network/FakeWebServer.h"

#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>

#include <fmt/format.h>

#include "platform/network/TlsConfiguration.h"

namespace Testing {
namespace {

/// Nothing while a part of the request is missing.
std::optional<FakeWebServer::Request> Parse(const QByteArray& received) {
  const qsizetype headEnd = received.indexOf("\r\n\r\n");
  if (headEnd < 0) return std::nullopt;
  QByteArrayList lines = received.first(headEnd).split('\n');
  // "GET /a?b=1 HTTP/1.1" gives the target "/a?b=1", split into the path "/a" and the query "b=1".
  // Without a question mark, value(1) makes the query empty.
  const QByteArrayList start = lines.takeFirst().split(' ');
  const QByteArrayList target = start.value(1).split('?');

  FakeWebServer::Request request{.Method = start[0].toStdString(),
                                 .Path = QByteArray::fromPercentEncoding(target[0]).toStdString(),
                                 .Query = target.value(1).toStdString(),
                                 .Body = received.sliced(headEnd + 4).toStdString()};
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    // Splitting at the line feed left a carriage return at the end of the line, which trimmed()
    // removes along with the space after the colon.
    request.Headers.Set(line.left(colon).toStdString(), line.mid(colon + 1).trimmed().toStdString());
  }
  // With a Content-Length of 10 and 4 bytes of body so far, the request counts as incomplete.
  // Without the header, no body is expected.
  if (request.Body.size() < std::stoul(request.Headers.Get("Content-Length").value_or("0"))) return std::nullopt;
  return request;
}

void Write(QTcpSocket& socket, const FakeWebServer::Answer& answer) {
  std::string text = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n", answer.Status,
                                 answer.Body.size());
  for (const auto& [name, value] : answer.Headers.Fields()) text += fmt::format("{}: {}\r\n", name, value);
  socket.write(QByteArray::fromStdString(text + "\r\n" + answer.Body));
  // Qt closes the socket only after the pending bytes are written, so the answer still goes out
  // whole.
  socket.disconnectFromHost();
}

}  // namespace

// The QPointer turns null if the socket is deleted while its answer waits.
struct FakeWebServer::Withheld {
  QPointer<QTcpSocket> Socket;
  Answer Prepared;
  Traffic::Hold Hold;
};

std::optional<std::string> FakeWebServer::Request::Field(std::string_view name) const {
  for (const auto& [key, value] : DecodeForm(Query + '&' + Body)) {
    if (key == name) return value;
  }
  return std::nullopt;
}

FakeWebServer::FakeWebServer(const std::optional<Tls::Identity>& identity) : _isSecure(identity.has_value()) {
  if (identity) {
    auto secure = std::make_unique<QSslServer>();
    secure->setSslConfiguration(Tls::ServerConfiguration(*identity));
    _server = std::move(secure);
  } else {
    _server = std::make_unique<QTcpServer>();
  }
  QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
    QTcpSocket* socket = _server->nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(*socket); });
  });
  // No port is named, so the system picks a free one, which Port() then reports.
  if (!_server->listen(QHostAddress::LocalHost)) throw std::runtime_error("Cannot listen");
}

FakeWebServer::~FakeWebServer() = default;

int FakeWebServer::Port() const { return _server->serverPort(); }

std::string FakeWebServer::Url(std::string_view path) const {
  return fmt::format("{}://127.0.0.1:{}{}", _isSecure ? "https" : "http", Port(), path);
}

void FakeWebServer::Release() {
  // The list is emptied before the first write, while the entries and their holds live until the
  // loop ends.
  for (const Withheld& withheld : std::exchange(_withheld, {})) {
    if (withheld.Socket) Write(*withheld.Socket, withheld.Prepared);
  }
}

std::vector<FakeWebServer::Request> FakeWebServer::RequestsTo(std::string_view path) const {
  std::vector<Request> requests = _requests;
  std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
  return requests;
}

void FakeWebServer::Read(QTcpSocket& socket) {
  // Peeking leaves an incomplete request in the socket, so the next readyRead parses it again from
  // its start.
  const auto request = Parse(socket.peek(socket.bytesAvailable()));
  if (!request) return;
  socket.readAll();
  _requests.push_back(*request);

  const Answer answer = NextAnswer(request->Path);
  if (answer.IsWithheld) {
    _withheld.push_back({&socket, answer, Traffic::Withhold(Port(), request->Path)});
  } else {
    Write(socket, answer);
  }
}

FakeWebServer::Answer FakeWebServer::NextAnswer(const std::string& path) {
  std::deque<Answer>& answers = _answers[path];
  if (answers.empty()) return {.Status = 404};
  const Answer answer = answers.front();
  // Answers A and B go out as A, B, B, since the last one stays queued.
  if (answers.size() > 1) answers.pop_front();
  return answer;
}

}  // namespace Testing
