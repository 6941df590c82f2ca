/*
 * Runs gzip inside coroutines that take their input by value, so each keeps its own data for as
 * long as it runs.
 */
#include "framework/core/extensions/ZipExtension.h"

#include <stdexcept>

#include "platform/crypto/Gzip.h"

namespace CV::Framework::Core::Extensions::ZipExtension {

Task<Bytes> Zip(std::string text) { co_return Gzip::Compress(AsBytes(text)); }

Task<std::string> Unzip(Bytes bytes) {
  const auto unpacked = Gzip::Decompress(bytes);
  if (!unpacked) throw std::runtime_error("The bytes are not a gzip stream");
  co_return ToText(*unpacked);
}

}  // namespace CV::Framework::Core::Extensions::ZipExtension
