/*
 * Gives the body of a stored answer as text or bytes, or nullopt if it was dropped, and renders a
 * response's status as JSON.
 */
#include "net/rest/Response.h"

#include "platform/json/Json.h"

namespace CV::Framework::HttpClient {

std::optional<std::string> Response::GetText() const {
  return _body == Body::Kept ? std::optional(ToText(_answer.Body)) : std::nullopt;
}

std::optional<Bytes> Response::GetData() const {
  return _body == Body::Kept ? std::optional(_answer.Body) : std::nullopt;
}

std::string ToString(const IResponse& response) { return Json::Object({{"StatusCode", response.StatusCode()}}).Dump(); }

}  // namespace CV::Framework::HttpClient
