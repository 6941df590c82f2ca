/*
 * Runs one web API request from start to finish. Perform builds the URL, adds the context headers,
 * logs the request and lets Transmit pick the client operation that fits the body, then waits
 * until one of its two handlers completes the task. On success the text goes to the request's
 * reader; on failure GetErrorInfo turns the response into an ErrorInfo. An empty result means
 * success, and errors of the transport, the API or the reader come back as a value.
 */
#include "net/rest/RestProxy.h"

#include "framework/core/application/SessionInfo.h"
#include "framework/core/logging/CVLog.h"
#include "net/rest/ErrorDocuments.h"
#include "net/rest/Helpers.h"
#include "net/rest/LogType.h"
#include "net/rest/RestConfig.h"
#include "net/rest/RestModel.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/crypto/Crypto.h"
#include "platform/host/Application.h"
#include "platform/text/Encoding.h"

namespace CV::Framework::HttpClient::Rest {
namespace {

constexpr std::size_t CorrelationIdBytes = 16;

// HTTP is tested first, so a response with both flags counts as Http. A blocked request has
// neither and becomes Unknown.
ErrorType TransportErrorType(const IErrorResponse& response) {
  if (response.IsHttpError()) return ErrorType::Http;
  return response.IsNetworkError() ? ErrorType::Network : ErrorType::Unknown;
}

// Tries the current shape first. If that has no Data, the same text is read again in the
// deprecated shape, which supplies only a message, so the code keeps its default. Throws when the
// text yields no object; GetErrorInfo catches that.
ApiErrorResponse::ErrorData ReadErrorDocument(const Serialization::ISerializer& serializer, const std::string& text) {
  const auto current = serializer.Deserialize<ApiErrorResponse>(text);
  if (!current) throw JsonError("The error document holds no object");
  if (current->Data) return *current->Data;
  return {.Message = serializer.Deserialize<ApiErrorResponseDeprecated>(text).value().Error};
}

}  // namespace

Uri RestProxy::Url() const { return Helpers::Combine(_restConfig->Host(), RootRoute()); }

Uri RestProxy::GetUrl(const std::string& path) const { return Helpers::Combine(Url(), path); }

void RestProxy::AddHeaders(HttpHeaders& headers) const {
  headers.Set("CV-Context-GameID", std::to_string(_webAuthInfo->GameId));
  headers.Set("CV-Context-ClientVersion", Application::Version());
  headers.Set("CV-Context-ClientTechnology", ToLower(EnumName(RestModel::ClientTechnology)));
  headers.Set("CV-Context-Device-Language", ToLower(RestModel::Language()));
  headers.Set("CV-Context-Device", ToLower(EnumName(RestModel::DeviceSystem)));
  headers.Set("CV-Context-Device-Type", ToLower(EnumName(RestModel::DeviceType())));
  // Fresh random bytes at each call give each request its own ID: 16 bytes, written as 32 hex
  // digits.
  headers.Set("CV-Context-CorrelationID", ToHex(Crypto::RandomBytes(CorrelationIdBytes)));
  if (_sessionInfo && !IsBlank(_sessionInfo->SessionId()))
    headers.Set("CV-Context-SessionID", _sessionInfo->SessionId());
  if (RestHeadersModifier) RestHeadersModifier->ModifyHeaders(headers);
}

// Starts from what the transport reports and, if the body holds an error document, replaces all
// but the status. A 404 with such a document comes back as Api with HttpStatusCode 404; with a
// blank or unreadable body it stays Http with the transport's message.
ErrorInfo RestProxy::GetErrorInfo(const IErrorResponse& errorResponse) const {
  ErrorInfo error{.Type = TransportErrorType(errorResponse),
                  .Message = errorResponse.Error(),
                  .HttpStatusCode = errorResponse.StatusCode()};
  const std::string text = errorResponse.GetText().value_or("");
  if (IsBlank(text)) return error;
  try {
    const auto [code, message] = ReadErrorDocument(*_serializer, text);
    return {ErrorType::Api, code, message, error.HttpStatusCode};
  } catch (const std::exception& failure) {
    CVLog::LogError(LogType::RestClient, "API error info deserialization failed: {0}", failure.what());
    return error;
  }
}

// Takes the request by value so that it lives in the coroutine frame, where the handlers can still
// refer to it while Perform is suspended.
Task<std::optional<ErrorInfo>> RestProxy::Perform(Request request) {
  const Uri url = GetUrl(request.Path);
  AddHeaders(request.Headers);
  // Has to follow AddHeaders, because the log text of a form request lists the headers.
  LogRequest(request, url);

  // The handlers refer to this frame, and end with it.
  const Scope waiting(this);
  const TaskCompletionSource<std::optional<ErrorInfo>> answered;
  const auto onSuccess = [&, answered](const ISuccessfulResponse& response) {
    LogSuccess(request, url, response);
    const std::optional<ErrorInfo> error = ReadResult(request, response);
    if (error && std::holds_alternative<Bytes>(request.Body)) LogFailure(request, url, *error);
    // Stays the last step of the handler: completing the task lets this frame finish, and request
    // and url end with it.
    answered.TrySetResult(error);
  };
  const auto onError = [&, answered](const IErrorResponse& response) {
    const ErrorInfo error = GetErrorInfo(response);
    if (!std::holds_alternative<Bytes>(request.Body)) LogFailure(request, url, error);
    answered.TrySetResult(error);
  };
  Transmit(request, url, {.Success = {waiting, onSuccess}, .Error = {waiting, onError}});
  co_return co_await answered.GetTask();
}

// The type of the body decides before the method does: sections go out as POST, and text and bytes
// as PUT, whatever Method says. Method is consulted for Parameters alone.
void RestProxy::Transmit(const Request& request, const Uri& url, const ResponseHandlers& handlers) {
  const HttpHeaders& headers = request.Headers;
  if (const auto* sections = std::get_if<MultipartSections>(&request.Body)) {
    return _httpClient->Post(url, *sections, headers, handlers);
  }
  if (const auto* text = std::get_if<std::string>(&request.Body))
    return _httpClient->Put(url, *text, headers, handlers);
  if (const auto* bytes = std::get_if<Bytes>(&request.Body)) return _httpClient->Put(url, *bytes, headers, handlers);

  // std::get throws for any other alternative, so a new kind of body needs its own branch above.
  const auto& parameters = std::get<Parameters>(request.Body);
  // A method without a case here would send nothing and call no handler, leaving Perform waiting.
  switch (request.Method) {
    case HttpMethod::GET:
      return _httpClient->Get(url, parameters, headers, handlers);
    case HttpMethod::POST:
      return _httpClient->Post(url, parameters, headers, handlers);
    case HttpMethod::PUT:
      return _httpClient->Put(url, parameters, headers, handlers);
    case HttpMethod::DELETE:
      return _httpClient->Delete(url, parameters, headers, handlers);
  }
}

// The try spans the whole function, so a std::exception from the reader becomes a Data error
// instead of escaping the handler before the task is completed. A response without text skips the
// reader and counts as a success.
std::optional<ErrorInfo> RestProxy::ReadResult(const Request& request, const ISuccessfulResponse& response) try {
  if (const auto text = response.GetText()) request.Read(*text);
  return std::nullopt;
} catch (const std::exception& failure) {
  return ErrorInfo{.Type = ErrorType::Data, .Message = failure.what()};
}

// A text body is shown masked and without the headers, and bytes only as a placeholder. Sections
// and parameters are listed after the headers.
std::string RestProxy::ParametersToString(const Request& request) {
  if (const auto* text = std::get_if<std::string>(&request.Body)) return Helpers::MaskText(*text);
  if (std::holds_alternative<Bytes>(request.Body)) return "<binary data>";

  std::string log;
  Helpers::AppendDictionaryToLog(log, request.Headers.Fields(), "Headers");
  if (const auto* sections = std::get_if<MultipartSections>(&request.Body)) {
    Helpers::AppendMFSToLog(log, *sections, "Parameters");
  } else {
    Helpers::AppendDictionaryToLog(log, std::get<Parameters>(request.Body), "Parameters");
  }
  return log;
}

void RestProxy::LogRequest(const Request& request, const Uri& url) {
  const std::string shown = Helpers::MaskUrl(url);
  if (request.Method == HttpMethod::DELETE) {
    CVLog::Log(LogType::RestRequests, "DELETE request {0}", shown);
  } else if (request.Method == HttpMethod::PUT) {
    CVLog::Log(LogType::RestRequests, "PUT request {0} {1}", shown, ParametersToString(request));
  } else {
    CVLog::Log(LogType::RestRequests, "{2} request {0} \n{1}", shown, ParametersToString(request), request.Method);
  }
}

void RestProxy::LogSuccess(const Request& request, const Uri& url, const ISuccessfulResponse& response) {
  const std::string shown = Helpers::MaskUrl(url);
  if (!request.Read) {
    CVLog::Log(LogType::RestResponses, "{1} response({0}) success", shown, request.Method);
  } else if (request.Method == HttpMethod::DELETE) {
    const std::string text = Helpers::MaskText(response.GetText().value_or(""));
    CVLog::Log(LogType::RestResponses, "Delete response({0}) success, result : {1}", shown, text);
  } else {
    // ToString writes the status alone, so the body of the response stays out of this line.
    CVLog::Log(LogType::RestResponses, "{2} response({0}) success, result : {1}", shown, ToString(response),
               request.Method);
  }
}

void RestProxy::LogFailure(const Request& request, const Uri& url, const ErrorInfo& error) {
  const std::string shown = Helpers::MaskUrl(url);
  // A GET without a reader logs no message; the caller still gets it in the ErrorInfo.
  if (!request.Read && request.Method == HttpMethod::GET) {
    CVLog::Log(LogType::RestResponses, "GET response({0}) failed", shown);
  } else if (!request.Read && request.Method == HttpMethod::POST) {
    CVLog::Log(LogType::RestResponses, "POST response({0}) failed, result : {1}", shown, error.Message);
  } else {
    CVLog::Log(LogType::RestResponses, "{2} response({0}) failed, error : {1}", shown, error.Message, request.Method);
  }
}

}  // namespace CV::Framework::HttpClient::Rest
