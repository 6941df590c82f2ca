#pragma once

#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/network/Http.h"
#include "platform/network/Tls.h"

namespace Plumtide::Server {

struct WebRequest {
  /// A field of the query or of a form body. Empty if there is none.
  std::string Field(std::string_view name) const;
  /// The content of the part of this name in a multipart body.
  std::optional<std::string> Part(std::string_view name) const;

  std::string Method;
  /// Its segments, without escapes.
  std::vector<std::string> Path;
  HttpHeaders Headers;
  FormFields Fields;
  std::string Body;
};

struct WebAnswer {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
};

/// Takes HTTP or HTTPS requests on the loopback address.
class WebListener final : public Object {
 public:
  /// Answers the request, now or later. It does nothing if the caller has gone.
  using Responder = Callback<void(const WebAnswer&)>;

  /// Port 0 is any free one. Throws if it cannot listen.
  WebListener(int port, const std::optional<Tls::Identity>& identity);
  ~WebListener() override;

  int Port() const { return _port; }
  Event<WebRequest, Responder> Received;

 private:
  class Http;
  std::unique_ptr<Http> _http;
  int _port;
};

}  // namespace Plumtide::Server
