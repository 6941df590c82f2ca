/*
 * Defines the success and error views of a response and the classes behind them. Response stores
 * the transport's answer and implements the common part; SuccessfulResponse and ErrorResponse
 * combine it with the matching interface. BlockedRequestErrorResponse stands apart and carries
 * only a message, since it has no answer to show.
 */
#pragma once

// What an IHttpClient hands to its callbacks.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/network/Http.h"

namespace CV::Framework::HttpClient {

class IResponse {
 public:
  virtual ~IResponse() = default;

  /// 0 when no answer came.
  virtual std::int64_t StatusCode() const = 0;
  virtual std::optional<HttpHeaders> GetResponseHeaders() const = 0;
  virtual std::optional<std::string> GetText() const = 0;
  virtual std::optional<Bytes> GetData() const = 0;
};

// The inheritance is virtual so that SuccessfulResponse holds a single IResponse, whose functions
// Response implements. With two separate bases the interface side would stay abstract. The same
// goes for IErrorResponse.
class ISuccessfulResponse : public virtual IResponse {};

class IErrorResponse : public virtual IResponse {
 public:
  /// The status is 400 or above.
  virtual bool IsHttpError() const = 0;
  virtual bool IsNetworkError() const = 0;
  virtual std::string Error() const = 0;
};

/// The answer to a finished web request.
class Response : public virtual IResponse {
 public:
  // Dropped makes both body getters return nullopt, which differs from a kept body that is empty.
  enum class Body { Kept, Dropped };

  Response(HttpResponse answer, Body body) : _answer(std::move(answer)), _body(body) {}

  std::int64_t StatusCode() const override { return _answer.StatusCode; }
  std::optional<HttpHeaders> GetResponseHeaders() const override { return _answer.Headers; }
  std::optional<std::string> GetText() const override;
  std::optional<Bytes> GetData() const override;

 protected:
  // Protected because ErrorResponse reads its flags and message straight from it. Being const, it
  // also rules out assigning one response to another.
  const HttpResponse _answer;

 private:
  Body _body;
};

class SuccessfulResponse final : public Response, public ISuccessfulResponse {
 public:
  using Response::Response;
};

class ErrorResponse final : public Response, public IErrorResponse {
 public:
  using Response::Response;

  bool IsHttpError() const override { return _answer.IsHttpError(); }
  bool IsNetworkError() const override { return _answer.IsNetworkError; }
  std::string Error() const override { return _answer.Error; }
};

/// For a request that never left.
class BlockedRequestErrorResponse final : public IErrorResponse {
 public:
  explicit BlockedRequestErrorResponse(std::string error) : _error(std::move(error)) {}

  std::int64_t StatusCode() const override { return 0; }
  std::optional<HttpHeaders> GetResponseHeaders() const override { return std::nullopt; }
  std::optional<std::string> GetText() const override { return std::nullopt; }
  std::optional<Bytes> GetData() const override { return std::nullopt; }
  bool IsHttpError() const override { return false; }
  // With neither flag set, RestProxy classifies a blocked request as ErrorType::Unknown.
  bool IsNetworkError() const override { return false; }
  std::string Error() const override { return _error; }

 private:
  std::string _error;
};

/// The response as JSON for the log. It leaves the body out.
std::string ToString(const IResponse& response);

}  // namespace CV::Framework::HttpClient
