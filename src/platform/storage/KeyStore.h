#pragma once

#include <memory>
#include <optional>

#include "platform/core/Bytes.h"
#include "platform/storage/Paths.h"

namespace Platform {

/// A place outside the data folder where the desktop keeps secrets. There is one key for each data folder.
class IKeyService {
 public:
  virtual ~IKeyService() = default;
  /// Nothing if it has no such key. Throws if it cannot tell, as when it is locked or absent.
  virtual std::optional<Bytes> Read(const Path& dataFolder) = 0;
  virtual bool Write(const Path& dataFolder, ByteView key) = 0;
};

/// Encrypts what must not be stored in the clear. The key is in the desktop's key service or, where there is none,
/// in a file that only its owner may read.
namespace KeyStore {

void UseService(std::shared_ptr<IKeyService> service);
/// Lets go of the keys that were read, so that the next use reads them again. Each new stage of the game starts so.
void ReadAfresh();

/// Throws if no key can be had.
Bytes Protect(ByteView secret);
/// Nothing if the bytes are damaged, or their key is lost.
std::optional<Bytes> Unprotect(ByteView stored);

}  // namespace KeyStore
}  // namespace Platform
