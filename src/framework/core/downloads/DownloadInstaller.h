#pragma once

#include "framework/core/downloads/CacheSystem.h"
#include "framework/core/downloads/LoaderTextureSystem.h"
#include "platform/container/Container.h"

namespace CV::Framework::Core::AssetDownloading {

/// Binds a picture loader, and a cache that only the loader sees. Both are made at the start.
template <class TCache, class TLoader = DownloadTextures::LoaderTextureSystem>
void InstallDownloads(Container& container) {
  container.Bind<TCache>().template OnlyInto<TLoader>().NonLazy();
  container.Bind<TLoader>().NonLazy();
}

}  // namespace CV::Framework::Core::AssetDownloading
