#include "net/rest/EngineWebRequestHttpClient.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "net/rest/Helpers.h"
#include "net/rest/LogType.h"
#include "platform/text/Strings.h"

namespace CV::Framework::HttpClient {
namespace {

bool IsText(const HttpHeaders& headers) {
  constexpr std::string_view textTypes[]{"text/", "application/json", "application/javascript", "application/xml"};
  const std::string type = ToLower(headers.Get("content-type").value_or(""));
  return type != "text/" && std::ranges::any_of(textTypes, [&](auto start) { return type.starts_with(start); });
}

/// The log takes the start of a body; a long one would flood it and push earlier lines out.
constexpr std::size_t LoggedBodyStart = 4 << 10;

/// Masked as a whole first, so that no secret shows because it was cut.
std::string LoggedText(const Bytes& body) { return Shortened(Helpers::MaskText(ToText(body)), LoggedBodyStart); }

void LogResponse(const HttpRequest& request, const HttpResponse& answer) {
  if (!CVLog::IsLogIncluded(LogType::HttpClient)) return;
  const std::string text = IsText(answer.Headers) ? LoggedText(answer.Body) : "<HIDDEN for this content-type>";
  CVLog::Log(LogType::HttpClient, "[HTTP RESPONSE] {0} {1} {2}\nBODY DATA SIZE: {3} B\nTEXT: {4}\nHEADERS: {5}",
             request.Method, answer.StatusCode, Helpers::MaskUrl(request.Address), answer.Body.size(), text,
             Helpers::MaskHeaders(answer.Headers));
}

}  // namespace

void EngineWebRequestHttpClient::Send(HttpRequest request, const HttpHeaders& headers, ResponseHandlers handlers) {
  EngineWebRequestExtensions::SetHeaders(request, headers);
  Transfer(std::move(request), std::move(handlers));
}

Task<> EngineWebRequestHttpClient::Transfer(HttpRequest request, ResponseHandlers handlers) {
  HttpResponse answer = co_await Http::Send(this, request);

  const auto body = request.Method == "DELETE" ? Response::Body::Dropped : Response::Body::Kept;
  if (body == Response::Body::Dropped) answer.Body.clear();
  LogResponse(request, answer);
  if (answer.Succeeded()) {
    handlers.Success(SuccessfulResponse(std::move(answer), body));
  } else {
    handlers.Error(ErrorResponse(std::move(answer), body));
  }
}

void EngineWebRequestExtensions::SetHeaders(HttpRequest& request, const HttpHeaders& headers) {
  for (const auto& [name, value] : headers.Fields()) {
    if (name.empty() || value.empty()) {
      CVLog::LogWarning(LogType::HttpClient, "Header name and/or value is null or empty: '{0}':'{1}'", name, value);
    } else {
      request.Headers.Set(name, value);
    }
  }
}

}  // namespace CV::Framework::HttpClient
