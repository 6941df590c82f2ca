/*
 * Defines the log categories of the connection code and brings them, with the logger, into `Nio`,
 * so that its sources can use the short names.
 */
#pragma once

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::PlatformNetClient {

enum class PlatformNetClientLogType { Network };
DESCRIBE_ENUM(PlatformNetClientLogType, Network)

enum class LogType { Connection, Ping };
DESCRIBE_ENUM(LogType, Connection, Ping)

}  // namespace CV::Framework::PlatformNetClient

namespace Nio {

using CV::Framework::Core::Logger::CVLog;
using CV::Framework::PlatformNetClient::LogType;
using CV::Framework::PlatformNetClient::PlatformNetClientLogType;

}  // namespace Nio
