#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace Platform {

/// One place where the asset of a key can be found.
struct ResourceLocation {
  /// The address to load it by.
  std::string InternalId;
  /// The names of the bundles that hold it.
  std::vector<std::string> Dependencies;
};

enum class OperationStatus { None, Succeeded, Failed };

/// The download of the bundles that some keys need.
struct AssetDownload {
  OperationStatus Status = OperationStatus::None;
  /// The share of the bytes that have arrived.
  float Percent = 0;
  /// The share of the whole operation.
  float PercentComplete = 0;
  std::exception_ptr OperationException;
};

/// Finds assets by key and has them downloaded where they need to be. A key is a resource address, or a folder of
/// the content for all that is in it.
class IAssetSystem {
 public:
  virtual ~IAssetSystem() = default;

  virtual Task<std::vector<ResourceLocation>> GetResourceLocations(std::string key) = 0;
  /// The bytes that are still to be downloaded.
  virtual Task<std::int64_t> GetDownloadSize(std::vector<std::string> keys) = 0;
  virtual std::shared_ptr<const AssetDownload> DownloadDependencies(std::vector<std::string> keys) = 0;

  /// Ends when the asset can be read, which is never in this frame. Throws if there is none at the address.
  virtual Task<> Fetch(std::string address) = 0;
  /// None if the address has no template. Cancelled if the parent is destroyed before there is anything to put in it.
  virtual Task<Ref<Node>> Instantiate(std::string address, Ref<Node> parent, bool inWorldSpace, bool track) = 0;
  /// Destroys a tracked instance, and tells whether it was one.
  virtual bool ReleaseInstance(const Ref<Node>& instance) = 0;
};

/// Serves the content that ships with the game, so there is never anything to download.
class BundledAssets : public Object, public IAssetSystem {
 public:
  DESCRIBE_BASES(BundledAssets, IAssetSystem)

  Task<std::vector<ResourceLocation>> GetResourceLocations(std::string key) override;
  Task<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override;
  std::shared_ptr<const AssetDownload> DownloadDependencies(std::vector<std::string> keys) override;
  Task<> Fetch(std::string address) override;
  Task<Ref<Node>> Instantiate(std::string address, Ref<Node> parent, bool inWorldSpace, bool track) override;
  bool ReleaseInstance(const Ref<Node>& instance) override;

 private:
  std::vector<Ref<Node>> _instances;
};

/// The addresses of what the content holds under a key: the asset itself, or all assets of a folder. A suffix says
/// which kind of asset is meant.
std::vector<std::string> AddressesOf(std::string_view key);

/// Throws OperationCanceledException if the handle was given a node, and that is gone. What was meant for it must not
/// end up in the active scene, as what has no parent does.
void CancelIfDestroyed(const Ref<Node>& parent);

}  // namespace Platform
