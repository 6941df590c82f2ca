#pragma once

#include "framework/core/Namespaces.h"
#include "platform/network/Http.h"

namespace CV::Framework::Core::AssetDownloading::Extensions::EngineWebRequestExtension {

/// Whether the request ended in an error of the connection or in an error status of the server's, and which.
bool IsEngineWebErrors(const HttpResponse& handler, bool& isHttpError, bool& isNetworkError);
bool IsEngineWebErrors(const HttpResponse& handler);

}  // namespace CV::Framework::Core::AssetDownloading::Extensions::EngineWebRequestExtension
