#pragma once

#include "framework/core/downloads/DownloadInstaller.h"

namespace Plumtide::Services::CacheSystem {

class PTDCacheSystem final : public AssetDownloading::Cache::CacheSystem {
 public:
  DESCRIBE_BASES(PTDCacheSystem, AssetDownloading::Cache::CacheSystem)

 private:
  std::string FolderNameForAssets() const override { return "CacheFolder"; }
};

/// The game asks the server for each picture anew. Its cache only clears away what earlier runs have stored.
class PTDLoaderTextureSystem final : public AssetDownloading::DownloadTextures::LoaderTextureSystem {
 public:
  DESCRIBE_BASES(PTDLoaderTextureSystem, AssetDownloading::DownloadTextures::LoaderTextureSystem)

 private:
  bool UseCache() const override { return false; }
};

}  // namespace Plumtide::Services::CacheSystem

namespace Plumtide::Services::CacheSystem::Installer {

/// The game's picture loader and its cache, both made at the start.
struct CacheSystemInstaller {
  static void InstallBindings(Container& container) {
    AssetDownloading::Installer::DownloadInstaller<PTDCacheSystem, PTDLoaderTextureSystem>::InstallBindings(container);
  }
};

}  // namespace Plumtide::Services::CacheSystem::Installer
