#include "server/transport/WebListener.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpSocket>

#include <fmt/format.h>

#include "platform/network/TlsConfiguration.h"
#include "platform/text/Strings.h"

namespace Plumtide::Server {
namespace {

WebRequest Read(const QHttpServerRequest& incoming) {
  const char* method =
      QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(incoming.method()));
  WebRequest request{.Method = ToUpper(method != nullptr ? method : ""), .Body = incoming.body().toStdString()};
  for (const QString& segment : incoming.url().path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts)) {
    request.Path.push_back(QByteArray::fromPercentEncoding(segment.toUtf8()).toStdString());
  }
  for (const auto& [name, value] : incoming.headers()) request.Headers.Set(name.toStdString(), value.toStdString());

  std::string fields = incoming.url().query(QUrl::FullyEncoded).toStdString();
  if (Contains(request.Headers.Get("Content-Type").value_or(""), "x-www-form-urlencoded")) fields += '&' + request.Body;
  request.Fields = DecodeForm(fields);
  return request;
}

void Write(QTcpSocket& socket, const WebAnswer& answer) {
  socket.write(QByteArray::fromStdString(
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", answer.Status,
                  answer.Status < 400 ? "OK" : "Error", answer.ContentType, answer.Body.size(), answer.Body)));
}

}  // namespace

std::string WebRequest::Field(std::string_view name) const {
  const auto field = std::ranges::find(Fields, name, &FormFields::value_type::first);
  return field == Fields.end() ? std::string() : field->second;
}

std::optional<std::string> WebRequest::Part(std::string_view name) const {
  const std::vector<std::string> type = Split(Headers.Get("Content-Type").value_or(""), "boundary=");
  if (type.size() != 2) return std::nullopt;
  constexpr std::string_view headEnd = "\r\n\r\n";
  for (const std::string& part : Split("\r\n" + Body, "\r\n--" + Replace(type.back(), "\"", ""))) {
    const std::size_t end = part.find(headEnd);
    if (end != std::string::npos && Contains(part.substr(0, end), fmt::format(" name=\"{}\"", name)))
      return part.substr(end + headEnd.size());
  }
  return std::nullopt;
}

class WebListener::Http final : public QAbstractHttpServer {
 public:
  explicit Http(WebListener& listener) : _listener(listener) {}

 private:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    _listener.Received.RaiseGuarded(Read(request), {&_listener, [socket = QPointer(socket)](const WebAnswer& answer) {
                                                      if (socket) Write(*socket, answer);
                                                    }});
    return true;
  }

  void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override { Write(*socket, {.Status = 404}); }

  WebListener& _listener;
};

WebListener::WebListener(int port, const std::optional<Tls::Identity>& identity)
    : _http(std::make_unique<Http>(*this)) {
  if (identity) _http->sslSetup(Tls::ServerConfiguration(*identity));
  _port = _http->listen(QHostAddress::LocalHost, static_cast<quint16>(port));
  if (_port == 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
}

WebListener::~WebListener() = default;

}  // namespace Plumtide::Server
