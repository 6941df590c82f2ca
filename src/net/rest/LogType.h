/*
 * Sorts the log lines of the HTTP and REST code by kind.
 */
#pragma once

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::HttpClient {

enum class LogType { HttpClient, RestClient, RestRequests, RestResponses };
// An enumerator added above must be listed here too.
DESCRIBE_ENUM(LogType, HttpClient, RestClient, RestRequests, RestResponses)

}  // namespace CV::Framework::HttpClient
