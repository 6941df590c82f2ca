#pragma once

#include <optional>
#include <string>

#include "net/rest/ErrorInfo.h"

namespace CV::Framework::HttpClient {

/// The error that a reply states in its body, although the call itself went well.
inline Rest::ErrorInfo ApiError(std::optional<std::string> message) {
  return {.Type = Rest::ErrorType::Api, .Message = std::move(message)};
}

}  // namespace CV::Framework::HttpClient

namespace CV::Framework::Login::Login2::Providers::Helpers {

/// As a player gets to see it: "3103: Wrong password", or the message alone if there is no code.
inline std::string GetMessageWithCode(const std::optional<HttpClient::Rest::ErrorInfo>& error) {
  if (!error) return "";
  return (error->Code >= 1 ? fmt::format("{0}: ", error->Code) : "") + error->Message.value_or("");
}

}  // namespace CV::Framework::Login::Login2::Providers::Helpers
