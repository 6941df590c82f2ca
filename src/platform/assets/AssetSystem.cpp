/*
 * Maps keys to files of the bundled content and makes nodes from its templates. AddressesOf is the
 * shared lookup: locations, downloads and Fetch all judge by it whether a key exists. Instantiate
 * and ReleaseInstance share the list of tracked instances, and work that ends in a later frame
 * checks its parent again after the wait.
 */
#include "platform/assets/AssetSystem.h"

#include <algorithm>
#include <array>

#include "platform/assets/Template.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Waits.h"

namespace Platform {
namespace {

struct Section {
  std::string_view Folder;
  std::string_view FileSuffix;
  std::array<std::string_view, 2> AddressSuffixes;

  // A section with a single suffix leaves the other empty, and every key ends with an empty text,
  // so empty ones must be skipped.
  bool Owns(std::string_view key) const {
    return std::ranges::any_of(AddressSuffixes,
                               [key](auto suffix) { return !suffix.empty() && key.ends_with(suffix); });
  }
};

constexpr std::array Sections{Section{"templates", ".qml", {".prefab"}}, Section{"sprites", ".svg", {".png", ".jpg"}},
                              Section{"config", ".json", {".asset", ".json"}}};

// A key that names a file yields itself, unchanged; otherwise it is taken as a folder and yields
// its members.
void AddAddresses(const Section& section, std::string_view key, std::vector<std::string>& addresses) {
  const auto stem = Paths::OfAddress(section.Folder, key, "");
  if (!stem) return;
  if (Files::Exists(Path(*stem).concat(section.FileSuffix))) {
    addresses.emplace_back(key);
    return;
  }

  for (const Path& member : Files::List(*stem, section.FileSuffix)) {
    // The member's path becomes an address with the section's first suffix: "ui/star.svg" under
    // sprites gives "ui/star.png".
    Path address = member.lexically_relative(Paths::Content() / section.Folder);
    addresses.push_back(address.replace_extension(section.AddressSuffixes.front()));
  }
}

std::invalid_argument NoSuchAsset(std::string_view key) {
  return std::invalid_argument(fmt::format("There is no asset {}", key));
}

}  // namespace

std::vector<std::string> AddressesOf(std::string_view key) {
  std::vector<std::string> addresses;
  if (key.empty()) return addresses;
  // A key with a known suffix is looked up only in the sections that own it. One without is tried
  // in each section, so a folder name can gather templates, sprites and config together.
  const bool namesKind = std::ranges::any_of(Sections, [key](const Section& section) { return section.Owns(key); });
  for (const Section& section : Sections) {
    if (!namesKind || section.Owns(key)) AddAddresses(section, key, addresses);
  }
  return addresses;
}

void CancelIfDestroyed(const Ref<Node>& parent) {
  // An empty handle that never had a node carries the default lifetime and passes; one whose node
  // is gone keeps that node's lifetime and throws.
  if (!parent && parent.GetLifetime() != Lifetime()) throw OperationCanceledException();
}

Task<std::vector<ResourceLocation>> BundledAssets::GetResourceLocations(std::string key) {
  std::vector<ResourceLocation> locations;
  for (std::string& address : AddressesOf(key)) locations.push_back({std::move(address)});
  return FromResult(std::move(locations));
}

Task<std::int64_t> BundledAssets::GetDownloadSize(std::vector<std::string>) { return FromResult<std::int64_t>(0); }

std::shared_ptr<const AssetDownload> BundledAssets::DownloadDependencies(std::vector<std::string> keys) {
  // The first key without an asset fails the whole request; an empty list succeeds.
  const auto missing = std::ranges::find_if(keys, [](const std::string& key) { return AddressesOf(key).empty(); });
  if (missing == keys.end()) return std::make_shared<AssetDownload>(AssetDownload{OperationStatus::Succeeded, 1, 1});
  return std::make_shared<AssetDownload>(
      AssetDownload{OperationStatus::Failed, 0, 1, std::make_exception_ptr(NoSuchAsset(*missing))});
}

Task<> BundledAssets::Fetch(std::string address) {
  co_await NextFrame();
  if (AddressesOf(address).empty()) throw NoSuchAsset(address);
}

Task<Ref<Node>> BundledAssets::Instantiate(std::string address, Ref<Node> parent, bool inWorldSpace, bool track) {
  co_await NextFrame();
  // The parent may be destroyed during the wait, so this must come after it.
  CancelIfDestroyed(parent);
  const Template prefab = Template::Load(address);
  if (!prefab) co_return nullptr;

  const Ref<Node> instance = prefab.Instantiate(inWorldSpace ? nullptr : parent);
  // Made without a parent first, so that its place in the world is settled before it is attached.
  if (inWorldSpace && parent) instance->SetParent(*parent, Node::Keep::WorldPosition);
  if (track) {
    // Handles of destroyed nodes are swept out only when the list would have to grow. With 8 of 8
    // places used and 3 of them empty, 5 stay and the new one fits without reallocating.
    if (_instances.size() == _instances.capacity()) std::erase(_instances, nullptr);
    _instances.push_back(instance);
  }
  co_return instance;
}

bool BundledAssets::ReleaseInstance(const Ref<Node>& instance) {
  // A copy, as the argument may be the very entry that is erased.
  const Ref<Node> released = instance;  // NOLINT(performance-unnecessary-copy-initialization)
  // Null is refused first, since erasing it would match every emptied entry and report success. An
  // untracked instance is left alone.
  if (!released || std::erase(_instances, released) == 0) return false;
  released->Destroy();
  return true;
}

}  // namespace Platform
