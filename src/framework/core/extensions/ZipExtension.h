#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/core/Bytes.h"
#include "platform/tasks/Task.h"

/// Texts to and from gzip.
namespace CV::Framework::Core::Extensions::ZipExtension {

Task<Bytes> Zip(std::string text);
/// Fails for bytes that are not gzip.
Task<std::string> Unzip(Bytes bytes);

}  // namespace CV::Framework::Core::Extensions::ZipExtension
