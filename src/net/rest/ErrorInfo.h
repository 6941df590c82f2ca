#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::HttpClient::Rest {

enum class ErrorType {
  /// The request never left.
  Unknown,
  Network,
  /// An error status without a readable error document.
  Http,
  /// An error document of the web API.
  Api,
  /// The answer could not be turned into the expected result.
  Data,
};
DESCRIBE_ENUM(ErrorType, Unknown, Network, Http, Api, Data)

/// Why a call of the web API failed, whatever went wrong.
struct ErrorInfo {
  DESCRIBE(ErrorInfo, (), (Type, Code, Message, HttpStatusCode))

  std::string ToString() const;
  bool operator==(const ErrorInfo&) const = default;

  ErrorType Type = ErrorType::Unknown;
  /// The web API's own code; 0 when there is none.
  std::int32_t Code = 0;
  std::optional<std::string> Message;
  std::int64_t HttpStatusCode = 0;
};

/// The type's name for records that call their member `ErrorInfo`.
using IErrorInfo = ErrorInfo;

}  // namespace CV::Framework::HttpClient::Rest
