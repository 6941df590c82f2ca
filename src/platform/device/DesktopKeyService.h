#pragma once

#include "platform/storage/KeyStore.h"

namespace Platform {

/// The key ring or wallet of the desktop session.
class DesktopKeyService final : public IKeyService {
 public:
  std::optional<Bytes> Read(const Path& dataFolder) override;
  bool Write(const Path& dataFolder, ByteView key) override;
};

}  // namespace Platform
