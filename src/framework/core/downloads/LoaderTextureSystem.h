#pragma once

#include "framework/core/downloads/AssetDownloader.h"
#include "platform/assets/Sprite.h"

namespace CV::Framework::Core::AssetDownloading::DownloadTextures {

/// Downloads pictures. Bytes that are no picture are a failure, though neither of the network nor of HTTP.
class LoaderTextureSystem : public AssetDownloader<Sprite> {
 public:
  DESCRIBE_BASES(LoaderTextureSystem, AssetDownloader<Sprite>)

 protected:
  bool UseCache() const override { return true; }

  Result Decode(const Bytes& body) override {
    if (Sprite sprite = Sprite::Decode(body)) return ResultModels::SuccessResult<Sprite>{std::move(sprite)};
    return ResultModels::FailResult{.ErrorMessage = "The download is not an image"};
  }
};

}  // namespace CV::Framework::Core::AssetDownloading::DownloadTextures
