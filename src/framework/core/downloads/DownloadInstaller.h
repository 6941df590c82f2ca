#pragma once

#include "framework/core/downloads/CacheSystem.h"
#include "framework/core/downloads/LoaderTextureSystem.h"
#include "platform/container/Container.h"

namespace CV::Framework::Core::AssetDownloading::Installer {

/// Binds a picture loader, made at the start, and a cache that only the loader sees. The cache names no folder of its
/// own, so the caller gives its class. The cache is made at the start too, so that it clears away what has expired
/// before the first picture is asked for.
template <class TCache, class TLoader = DownloadTextures::LoaderTextureSystem>
struct DownloadInstaller {
  static void InstallBindings(Container& container) {
    container.Bind<TCache>().template OnlyInto<TLoader>().NonLazy();
    container.Bind<TLoader>().NonLazy();
  }
};

}  // namespace CV::Framework::Core::AssetDownloading::Installer
