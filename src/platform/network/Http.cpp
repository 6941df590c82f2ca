/*
 * Sends HTTP requests through Qt and turns each outcome, good or bad, into a response value.
 * `Send` first refuses what must not reach Qt, then keeps a `Call` in its coroutine while Qt's
 * signals update it, and polls until the reply has finished, fallen silent or grown too large.
 * Only then is the response taken. All calls share one network manager, and header lists keep one
 * field per name.
 */
#include "platform/network/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>
#include <algorithm>

#include <fmt/format.h>

#include "platform/network/TlsConfiguration.h"
#include "platform/network/Traffic.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace Platform {
namespace {

// The predicate only views the name, so the name must outlive the search; `Set` moves its own name
// only afterwards.
auto Named(std::string_view name) {
  return [name](const FormFields::value_type& field) { return EqualsIgnoreCase(field.first, name); };
}

/// Keeps a name from ending its quotes or its line.
std::string QuotedInHeader(std::string_view text) {
  // Only the quote and the line breaks are encoded: `a"b` becomes `"a%22b"`.
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' || c == '\r' || c == '\n' ? PercentEncode({&c, 1}) : std::string(1, c);
  return quoted + '"';
}

bool HasLineBreak(const FormFields::value_type& field) {
  return (field.first + field.second).find_first_of("\r\n") != std::string::npos;
}

HttpResponse NetworkFailure(std::string error) { return {.IsNetworkError = true, .Error = std::move(error)}; }

QNetworkAccessManager& Manager() {
  // Made on first use and owned by the application object, which therefore has to exist before the
  // first call.
  static auto* const manager = new QNetworkAccessManager(QCoreApplication::instance());
  return *manager;
}

QNetworkReply* Start(const HttpRequest& request) {
  QNetworkRequest call(QUrl(QString::fromStdString(request.Address.Text())));
  if (request.Address.Scheme() == "https") call.setSslConfiguration(Tls::ClientConfiguration());
  // With both set to manual, Qt neither adds stored cookies nor keeps received ones; a Cookie
  // header set by the caller is sent as it is.
  call.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  call.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  call.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  for (const auto& [name, value] : request.Headers.Fields()) {
    call.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }

  // GET and DELETE leave `Body` unsent.
  if (request.Method == "GET") return Manager().get(call);
  if (request.Method == "DELETE") return Manager().deleteResource(call);
  // Qt would otherwise label a body without a type as form data.
  if (!call.hasRawHeader("Content-Type")) call.setRawHeader("Content-Type", "application/octet-stream");
  const QByteArray body(reinterpret_cast<const char*>(request.Body.data()), std::ssize(request.Body));
  if (request.Method == "POST") return Manager().post(call, body);
  if (request.Method == "PUT") return Manager().put(call, body);
  return Manager().sendCustomRequest(call, QByteArray::fromStdString(request.Method), body);
}

// One running exchange. The signal handlers hold `this`, so it must stay at one address while the
// reply lives.
class Call final : public Traffic::Exchange {
 public:
  explicit Call(const HttpRequest& request)
      : _address(request.Address),
        _silence(request.Timeout, TimeKind::Unscaled),
        _largestBody(request.LargestBody),
        _reply(Start(request)) {
    // Each sign of progress starts the full timeout again, so a long transfer survives as long as
    // bytes keep moving.
    const auto onProgress = [this, timeout = request.Timeout] { _silence = Deadline(timeout, TimeKind::Unscaled); };
    QObject::connect(_reply.get(), &QNetworkReply::uploadProgress, onProgress);
    QObject::connect(_reply.get(), &QNetworkReply::readyRead, onProgress);
    // A reply that is too long is broken off at once, before more of it is held.
    const auto onLength = [this] {
      const QVariant declared = _reply->header(QNetworkRequest::ContentLengthHeader);
      // Nothing is read before the end, so the available bytes are the whole body so far. A
      // declared length fails before the body arrives; a body of exactly the limit passes.
      if (_reply->bytesAvailable() > _largestBody || (declared.isValid() && declared.toLongLong() > _largestBody)) {
        // Set before `abort`, which finishes the reply at once.
        _isTooLarge = true;
        _reply->abort();
      }
    };
    QObject::connect(_reply.get(), &QNetworkReply::metaDataChanged, onLength);
    QObject::connect(_reply.get(), &QNetworkReply::readyRead, onLength);
  }

  bool IsUnderWay() const override { return !_reply->isFinished() && !IsWithheld(); }

  // The host is not compared, and an empty path matches every path on that port.
  bool Awaits(int port, std::string_view path) const override {
    return !_reply->isFinished() && _address.Port() == port && (path.empty() || _address.Path() == path);
  }

  bool IsOver() const { return _reply->isFinished() || _silence.HasPassed() || _isTooLarge; }

  HttpResponse TakeResponse() {
    // Checked first, because an aborted reply also counts as finished and would be reported as a
    // cancelled one.
    if (_isTooLarge) return NetworkFailure("Response too large");
    // Over but unfinished leaves only the silence. A reply that finishes just as the time runs out
    // is still used.
    if (!_reply->isFinished()) return NetworkFailure("Request timeout");

    HttpResponse response;
    response.StatusCode = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : _reply->rawHeaderPairs()) {
      response.Headers.Set(name.toStdString(), value.toStdString());
    }
    // A reply that failed may already be closed, and then has no body to read.
    if (_reply->isOpen()) {
      const QByteArray body = _reply->readAll();
      response.Body.assign(body.begin(), body.end());
    }

    // Comes before the error check because Qt reports such statuses as errors too, and they must
    // not count as network failures.
    if (response.StatusCode >= 400) {
      const QString reason = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
      response.Error = fmt::format("HTTP/1.1 {} {}", response.StatusCode, reason.toStdString());
    } else if (_reply->error() != QNetworkReply::NoError) {
      response.IsNetworkError = true;
      // Where Qt's message quotes the full URL, only the host is left.
      response.Error = _reply->errorString().replace(_reply->url().toString(), _reply->url().host()).toStdString();
    }
    return response;
  }

 private:
  Uri _address;
  Deadline _silence;
  std::int64_t _largestBody;
  bool _isTooLarge = false;
  // Declared last, so it is destroyed first, while the members that its handlers use still exist.
  // Deleting it breaks off an unfinished call.
  std::unique_ptr<QNetworkReply> _reply;
};

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<FormFields::value_type> fields) {
  for (const auto& [name, value] : fields) Set(name, value);
}

// A replaced field keeps its place and the first spelling of its name: setting "A" and then "a"
// leaves one field "A" with the second value.
void HttpHeaders::Set(std::string name, std::string value) {
  if (const auto found = std::ranges::find_if(_fields, Named(name)); found != _fields.end()) {
    found->second = std::move(value);
  } else {
    _fields.emplace_back(std::move(name), std::move(value));
  }
}

void HttpHeaders::Remove(std::string_view name) { std::erase_if(_fields, Named(name)); }

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const auto found = std::ranges::find_if(_fields, Named(name));
  return found != _fields.end() ? std::optional(found->second) : std::nullopt;
}

void HttpRequest::SetForm(const FormFields& fields) {
  Headers.Set("Content-Type", "application/x-www-form-urlencoded");
  Body = ToBytes(EncodeForm(fields));
}

void HttpRequest::SetMultipart(const std::vector<MultipartSection>& sections) {
  // A fresh random boundary for each body, so that the data is very unlikely to contain it.
  const std::string boundary = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  std::string body;
  for (const MultipartSection& section : sections) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, QuotedInHeader(section.Name));
    if (!section.FileName.empty()) body += "; filename=" + QuotedInHeader(section.FileName);
    if (!section.ContentType.empty()) body += "\r\nContent-Type: " + section.ContentType;
    body += "\r\n\r\n" + ToText(section.Data) + "\r\n";
  }
  Headers.Set("Content-Type", "multipart/form-data; boundary=" + boundary);
  // The closing boundary ends in two more dashes; without sections it is the whole body.
  Body = ToBytes(body + "--" + boundary + "--\r\n");
}

Task<HttpResponse> Http::Send(Lifetime, HttpRequest request) {
  // Addresses and header values can come from the server; Qt would also read a local file, or split the header.
  const bool isWeb = request.Address.Scheme() == "http" || request.Address.Scheme() == "https";
  if (!isWeb || std::ranges::any_of(request.Headers.Fields(), HasLineBreak)) {
    // A refusal also waits a frame, so the task never completes inside the call that started it.
    co_await NextFrame();
    co_return NetworkFailure(isWeb ? "Invalid header" : "Unsupported protocol");
  }

  Call call(request);
  co_await WaitUntil([&] { return call.IsOver(); });
  co_return call.TakeResponse();
}

}  // namespace Platform
