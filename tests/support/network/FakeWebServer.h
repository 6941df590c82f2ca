#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/network/Http.h"
#include "platform/network/Tls.h"
#include "platform/network/Traffic.h"

class QTcpServer;
class QTcpSocket;

namespace Testing {

using namespace Platform;

/// A web server on the loopback address that records its requests and gives prepared answers, or else 404.
class FakeWebServer {
 public:
  struct Request {
    /// A field of the query or of a form body.
    std::optional<std::string> Field(std::string_view name) const;

    std::string Method;
    std::string Path;
    std::string Query;
    HttpHeaders Headers;
    std::string Body;
  };

  struct Answer {
    int Status = 200;
    std::string Body;
    HttpHeaders Headers{{"Content-Type", "application/json"}};
    /// Kept back until `Release`.
    bool IsWithheld = false;
  };

  explicit FakeWebServer(const std::optional<Tls::Identity>& identity = {});
  ~FakeWebServer();

  int Port() const;
  std::string Url(std::string_view path = "") const;

  /// The answers to a path, one for each request. The last one repeats.
  void On(const std::string& path, std::deque<Answer> answers) { _answers[path] = std::move(answers); }
  void Release();

  const std::vector<Request>& Requests() const { return _requests; }
  std::vector<Request> RequestsTo(std::string_view path) const;

 private:
  struct Withheld;

  void Read(QTcpSocket& socket);
  Answer NextAnswer(const std::string& path);

  bool _isSecure;
  std::unique_ptr<QTcpServer> _server;
  std::map<std::string, std::deque<Answer>> _answers;
  std::vector<Request> _requests;
  std::vector<Withheld> _withheld;
};

}  // namespace Testing
