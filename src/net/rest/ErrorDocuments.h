#pragma once

// The forms in which the web API states an error.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/JsonMapping.h"

namespace CV::Framework::HttpClient::Rest {

struct ApiErrorResponse {
  struct ErrorData {
    DESCRIBE(ErrorData, (), (Code, Message))
    static constexpr JsonName JsonNames[]{{"Code", "code"}, {"Message", "message"}};

    std::int32_t Code = 0;
    std::optional<std::string> Message;
  };

  DESCRIBE(ApiErrorResponse, (), (Result, Data))
  static constexpr JsonName JsonNames[]{{"Result", "result"}, {"Data", "errorData"}};

  bool Result = false;
  std::optional<ErrorData> Data;
};

struct ApiErrorResponseDeprecated {
  DESCRIBE(ApiErrorResponseDeprecated, (), (Error))
  static constexpr JsonName JsonNames[]{{"Error", "error"}};

  std::optional<std::string> Error;
};

/// One text, or a text for each field that the user got wrong.
struct ErrorMessage {
  std::optional<std::string> ApiErrorMessage;
  std::optional<OrderedMap<std::string, std::string>> UserInputErrorMessages;
};

/// The type of a document's member that is a text or a map of texts. It can only be read.
struct MultiTypeErrorMessageJsonConverter {
  static constexpr bool CanWrite = false;

  void FromJson(const Json& json);
  /// Throws `std::logic_error`.
  Json ToJson() const;

  /// Nothing when the member is of any other kind.
  std::optional<ErrorMessage> Value;
};

}  // namespace CV::Framework::HttpClient::Rest
