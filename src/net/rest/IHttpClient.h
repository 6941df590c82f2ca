#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/rest/Response.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"

namespace CV::Framework::HttpClient {

/// A parameter without a value is left out of a query and of a PUT form, and is empty in a POST form.
using Parameters = OrderedMap<std::string, std::optional<std::string>>;
using MultipartSections = std::vector<MultipartSection>;

/// The response is borrowed.
using SuccessfulResponseHandler = Callback<void(const ISuccessfulResponse&)>;
using ErrorResponseHandler = Callback<void(const IErrorResponse&)>;

struct ResponseHandlers {
  SuccessfulResponseHandler Success;
  ErrorResponseHandler Error;
};

/// The transport of every call to the web API. Each operation builds its request and hands it to `Send`, which
/// returns at once; one of the two handlers is called on the main thread. Features go through a RestProxy.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  /// The parameters replace the query of the URL.
  void Get(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers, ResponseHandlers handlers);
  void Post(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers, ResponseHandlers handlers);
  void Post(const Uri& uri, const MultipartSections& sections, const HttpHeaders& headers, ResponseHandlers handlers);
  void Put(const Uri& uri, const std::string& data, const HttpHeaders& headers, ResponseHandlers handlers);
  void Put(const Uri& uri, const Bytes& data, const HttpHeaders& headers, ResponseHandlers handlers);
  void Put(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers, ResponseHandlers handlers);
  /// As Get, but the response has no body.
  void Delete(const Uri& uri, const Parameters& parameters, const HttpHeaders& headers, ResponseHandlers handlers);

  /// Sends a request as one of the operations above built it. The headers are not on it yet.
  virtual void Send(HttpRequest request, const HttpHeaders& headers, ResponseHandlers handlers) = 0;
};

}  // namespace CV::Framework::HttpClient
