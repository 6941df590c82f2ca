/*
 * Copies the two error flags out of a response and returns whether either is set; the short
 * overload only drops the flags.
 */
#include "framework/core/downloads/EngineWebRequestExtension.h"

namespace CV::Framework::Core::AssetDownloading::Extensions::EngineWebRequestExtension {

bool IsEngineWebErrors(const HttpResponse& handler, bool& isHttpError, bool& isNetworkError) {
  // Both outputs are overwritten on each call.
  isHttpError = handler.IsHttpError();
  isNetworkError = handler.IsNetworkError;
  return isHttpError || isNetworkError;
}

bool IsEngineWebErrors(const HttpResponse& handler) {
  bool isHttpError = false;
  bool isNetworkError = false;
  return IsEngineWebErrors(handler, isHttpError, isNetworkError);
}

}  // namespace CV::Framework::Core::AssetDownloading::Extensions::EngineWebRequestExtension
