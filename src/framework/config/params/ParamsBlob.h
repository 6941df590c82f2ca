#pragma once

#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/core/Bytes.h"
#include "platform/core/Callback.h"

namespace CV::Framework::Configs::Messages {

/// Unpacks a compressed set of parameters, and hands over each as it is read. Throws a `std::runtime_error` at the
/// first thing that is wrong with it.
///
/// The blob is gzipped text in fields: a count, that many values, and for each a list of its keys; then the same for
/// label texts, whose lists hold differences between label ids.
void DecodeParamsBlob(ByteView blob, const Callback<void(std::string_view key, std::string_view value)>& onParam);

}  // namespace CV::Framework::Configs::Messages
