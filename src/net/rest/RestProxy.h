#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <variant>

#include "framework/core/signals/SignalBus.h"
#include "net/rest/HttpSignals.h"
#include "net/rest/IHttpClient.h"
#include "net/rest/Serializer.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Core::ApplicationInfo {
class ISessionInfo;
}

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}  // namespace CV::Framework::HttpClient

namespace CV::Framework::HttpClient::Rest {

class IRestConfig;

/// Marks a client of the web API.
class IRestProxy {
 public:
  virtual ~IRestProxy() = default;
};

/// Has the last word on the headers of every request, if one is bound.
class IRestHeadersModifier {
 public:
  virtual ~IRestHeadersModifier() = default;
  virtual void ModifyHeaders(HttpHeaders& headers) = 0;
};

/// The result type of a call whose answer is not read.
struct NoContent {};

template <class T>
struct RestResult {
  bool Succeeded() const { return !Error; }

  std::optional<ErrorInfo> Error;
  /// Nothing after an error, and also after an answer without a body.
  std::optional<T> Value;
};

template <class T>
using RestCall = Task<RestResult<T>>;

/// The base of every client of the web API. It builds the URL, adds the context headers, logs the call, and reads the
/// answer as a described record:
///
///   void OnInitialize() override { SignalSubscriber->Subscribe(this, &GiftProxy::OnRequest); }
///
///   Task<> OnRequest(GiftRequest request) {
///     const auto reply = co_await GetRequest<GiftsDto>("gifts", {{"noClaim", "1"}});
///     auto response = ResponseFor<GiftResponse>(reply.Error);
///     if (reply.Value) response.Gifts = reply.Value->Gifts;
///     SignalSender->Send(response);
///   }
///
/// A failure is a value, never an exception. A call that the rate limiter refuses is complete at once.
class RestProxy : public Object, public IRestProxy, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(RestProxy, IRestProxy)

  void Initialize() override { OnInitialize(); }
  void Dispose() override { OnDispose(); }

 protected:
  enum class HttpMethod { GET, POST, PUT, DELETE };
  DESCRIBE_NESTED_ENUM(HttpMethod, GET, POST, PUT, DELETE)

  struct Request {
    HttpMethod Method;
    std::string Path;
    std::variant<Parameters, MultipartSections, std::string, Bytes> Body;
    HttpHeaders Headers;
    bool WithToken = false;
    /// Turns the answer's text into the result, or throws. Empty when the answer is not read.
    Callback<void(const std::string&)> Read;
  };

  /// Lies between the host and each path.
  virtual std::string RootRoute() const = 0;
  virtual void OnInitialize() {}
  virtual void OnDispose() {}

  Uri Url() const;
  virtual Uri GetUrl(const std::string& path) const;
  /// Sets the context headers, over the caller's own of the same names.
  virtual void AddHeaders(HttpHeaders& headers) const;

  template <class T = NoContent>
  RestCall<T> GetRequest(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return Call<T>({HttpMethod::GET, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T = NoContent>
  RestCall<T> PostRequest(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return Call<T>({HttpMethod::POST, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T = NoContent, std::same_as<MultipartSections> Sections>
  RestCall<T> PostRequest(std::string path, Sections sections, HttpHeaders headers = {}) {
    return Call<T>({HttpMethod::POST, std::move(path), std::move(sections), std::move(headers)});
  }

  template <class T>
  RestCall<T> PutRequest(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return Call<T>({HttpMethod::PUT, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T, class Data>
    requires std::same_as<Data, std::string> || std::same_as<Data, Bytes>
  RestCall<T> PutRequest(std::string path, Data data, HttpHeaders headers = {}) {
    return Call<T>({HttpMethod::PUT, std::move(path), std::move(data), std::move(headers)});
  }

  /// The answer to a DELETE has no body, so the result never has a value.
  template <class T = NoContent>
  RestCall<T> DeleteRequest(std::string path, Parameters parameters = {}, HttpHeaders headers = {}) {
    return Call<T>({HttpMethod::DELETE, std::move(path), std::move(parameters), std::move(headers)});
  }

  template <class T>
  std::optional<T> GetResponse(const std::string& responseText) const {
    return _serializer->Deserialize<T>(responseText);
  }

  ErrorInfo GetErrorInfo(const IErrorResponse& errorResponse) const;

  template <class T>
  RestCall<T> Call(Request request) {
    RestResult<T> result;
    if constexpr (!std::same_as<T, NoContent>) {
      request.Read = {this, [&](const std::string& text) { result.Value = GetResponse<T>(text); }};
    }
    result.Error = co_await Perform(std::move(request));
    co_return result;
  }

  /// Makes the call, and gives its error if it fails.
  virtual Task<std::optional<ErrorInfo>> Perform(Request request);

  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  InjectOptional<IRestHeadersModifier> RestHeadersModifier;

 private:
  static std::string ParametersToString(const Request& request);
  static void LogRequest(const Request& request, const Uri& url);
  static void LogSuccess(const Request& request, const Uri& url, const ISuccessfulResponse& response);
  static void LogFailure(const Request& request, const Uri& url, const ErrorInfo& error);

  void Transmit(const Request& request, const Uri& url, const ResponseHandlers& handlers);
  static std::optional<ErrorInfo> ReadResult(const Request& request, const ISuccessfulResponse& response);

  Inject<IHttpClient> _httpClient;
  Inject<IRestConfig> _restConfig;
  Inject<Serialization::ISerializer> _serializer;
  InjectOptional<ApplicationInfo::ISessionInfo> _sessionInfo;
  Inject<WebAuthInfo> _webAuthInfo;
};

}  // namespace CV::Framework::HttpClient::Rest
