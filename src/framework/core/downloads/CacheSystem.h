#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/core/Bytes.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"
#include "platform/storage/Paths.h"

namespace CV::Framework::Core::AssetDownloading::Log {

enum class TypeLog { CacheSystem, AssetDownloader };
DESCRIBE_ENUM(TypeLog, CacheSystem, AssetDownloader)

}  // namespace CV::Framework::Core::AssetDownloading::Log

namespace CV::Framework::Core::AssetDownloading::Cache {

struct CacheEntry {
  std::string Url;
  std::optional<std::string> ETag;
  Bytes Data;
};

/// One line of the cache's index.
struct LinkModel {
  std::string Url;
  /// The name of the file that holds the data.
  std::string Guid;
  std::optional<std::string> ETag;
  DESCRIBE(LinkModel, (), (Url, Guid, ETag))
};

class ICacheSystem {
 public:
  virtual ~ICacheSystem() = default;
  virtual void Save(const std::optional<CacheEntry>& entry) = 0;
  virtual std::optional<CacheEntry> Load(const std::string& url) = 0;
  virtual void Delete(const std::vector<std::string>& urls) = 0;
};

/// Downloaded files by URL, in a folder of the data folder: an index of JSON lines, and one file for each URL. What
/// has not been read for a long time is removed at the start.
class CacheSystem : public Object, public virtual ICacheSystem {
 public:
  DESCRIBE_BASES(CacheSystem, ICacheSystem)
  static constexpr std::string_view LinkFileName = "link.txt";

  void Save(const std::optional<CacheEntry>& entry) override;
  std::optional<CacheEntry> Load(const std::string& url) override;
  void Delete(const std::vector<std::string>& urls) override;

 protected:
  virtual int CountOfExpirationDay() const { return 30; }
  virtual std::string FolderNameForAssets() const = 0;

 private:
  void OnCreated() override;
  void LoadLinkFile();
  void TryClearCache();
  bool HasExpired(const LinkModel& link) const;
  void TryDelete(const LinkModel& link) const;
  void SaveLinkFile(const LinkModel& link);
  void UpdateLinkFile() const;
  Path GetFilePath(std::string_view name) const { return Paths::Data() / FolderNameForAssets() / name; }

  OrderedMap<std::string, LinkModel> _urlToLinkMap;
};

}  // namespace CV::Framework::Core::AssetDownloading::Cache
