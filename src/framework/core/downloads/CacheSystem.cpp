/*
 * Keeps downloads on disk, with a map in memory that mirrors the index file. At creation the index
 * is read into the map and expired entries are dropped. After that, Save, Load and Delete look
 * URLs up in the map, and each change to it is written back to the index. The data files are named
 * by GUID, so a URL never becomes part of a path.
 */
#include "framework/core/downloads/CacheSystem.h"

#include "framework/core/logging/CVLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Core::AssetDownloading::Cache {
namespace {

/// The name becomes part of a path that is read and deleted, so only what the cache itself writes will do.
bool IsGuid(std::string_view name) {
  constexpr std::string_view form = "00000000-0000-0000-0000-000000000000";
  // Ranges of different lengths are unequal, so a longer or shorter name fails too, as do capital
  // hex digits. A name such as "../link.txt" is refused.
  return std::ranges::equal(name, form, [](char given, char wanted) {
    return wanted == '-' ? given == '-' : std::string_view("0123456789abcdef").find(given) != std::string_view::npos;
  });
}

std::string LineOf(const LinkModel& link) { return ToJson(link).Dump() + '\n'; }

}  // namespace

void CacheSystem::OnCreated() {
  // The index must be read first, since expiry is judged by the entries in the map.
  LoadLinkFile();
  TryClearCache();
}

void CacheSystem::LoadLinkFile() {
  for (const std::string& line : Split(Files::TryRead(GetFilePath(LinkFileName)).value_or(""), '\n')) {
    // Each record ends in a newline, so splitting leaves an empty piece after the last one.
    if (IsBlank(line)) continue;
    try {
      const auto link = FromJson<std::optional<LinkModel>>(Json::Parse(line));
      if (!link) continue;
      if (!IsGuid(link->Guid)) throw JsonError("A record of the cache's index names no file of the cache");
      // If a URL appears on several lines, the last one wins.
      _urlToLinkMap[link->Url] = *link;
    } catch (const JsonError& error) {
      // The error is caught for each line, so one damaged record costs only itself.
      CVLog::LogError(Log::TypeLog::CacheSystem, error.what());
    }
  }
}

void CacheSystem::TryClearCache() {
  std::vector<std::string> expired;
  // The URLs are gathered first because Delete erases from the map that this loop walks.
  for (const auto& [url, link] : _urlToLinkMap) {
    if (HasExpired(link)) expired.push_back(url);
  }
  // Called even when nothing has expired: the index is then rewritten from the map, which drops
  // damaged and repeated lines.
  Delete(expired);
}

bool CacheSystem::HasExpired(const LinkModel& link) const {
  const std::optional<UtcTime> accessed = Files::LastAccessTime(GetFilePath(link.Guid));
  // Only whole days count: with a limit of 30, a file read 30 days and 23 hours ago stays, and one
  // read 31 days ago goes. A file without an access time counts as expired.
  return !accessed || duration_cast<std::chrono::days>(Time::UtcNow() - *accessed).count() > CountOfExpirationDay();
}

void CacheSystem::Delete(const std::vector<std::string>& urls) {
  for (const std::string& url : urls) {
    // The file goes before the map entry, because the link points into the map and holds the
    // file's name.
    if (const LinkModel* link = Find(_urlToLinkMap, url)) TryDelete(*link);
    _urlToLinkMap.erase(url);
  }
  UpdateLinkFile();
}

void CacheSystem::TryDelete(const LinkModel& link) const {
  const Path file = GetFilePath(link.Guid);
  if (!Files::Exists(file)) return;
  CVLog::Log(Log::TypeLog::CacheSystem, "Remove file from cache: {0}", file.string());
  Files::Delete(file);
}

void CacheSystem::UpdateLinkFile() const {
  std::string lines;
  for (const auto& [url, link] : _urlToLinkMap) lines += LineOf(link);
  try {
    Files::Write(GetFilePath(LinkFileName), lines);
  } catch (const std::filesystem::filesystem_error& error) {
    CVLog::LogException(error);
  }
}

void CacheSystem::Save(const std::optional<CacheEntry>& entry) {
  if (!entry) return CVLog::LogError(Log::TypeLog::CacheSystem, "File info is null");
  const LinkModel* known = Find(_urlToLinkMap, entry->Url);
  // A known URL keeps its GUID, so new data overwrites the old file and leaves no orphan behind.
  const LinkModel link{entry->Url, known != nullptr ? known->Guid : Crypto::NewGuid(), entry->ETag};
  try {
    SaveLinkFile(link);
    Files::Write(GetFilePath(link.Guid), ToText(entry->Data));
  } catch (const std::filesystem::filesystem_error& error) {
    CVLog::LogError(Log::TypeLog::CacheSystem, "Save file error: {0}", error.what());
    CVLog::LogException(error);
  }
}

void CacheSystem::SaveLinkFile(const LinkModel& link) {
  LinkModel* known = Find(_urlToLinkMap, link.Url);
  if (known == nullptr) {
    _urlToLinkMap[link.Url] = link;
    // A new URL costs one appended line, while a changed tag means rewriting the whole index. An
    // unchanged tag leaves the index alone.
    Files::Append(GetFilePath(LinkFileName), LineOf(link));
  } else if (known->ETag != link.ETag) {
    *known = link;
    UpdateLinkFile();
  }
}

std::optional<CacheEntry> CacheSystem::Load(const std::string& url) {
  const LinkModel* link = Find(_urlToLinkMap, url);
  // An unknown URL, a missing file and a failed read all give the same answer, nothing, so callers
  // treat each as not cached.
  if (link == nullptr || !Files::Exists(GetFilePath(link->Guid))) return std::nullopt;
  try {
    return CacheEntry{link->Url, link->ETag, ToBytes(Files::Read(GetFilePath(link->Guid)))};
  } catch (const std::filesystem::filesystem_error& error) {
    CVLog::LogException(error);
    return std::nullopt;
  }
}

}  // namespace CV::Framework::Core::AssetDownloading::Cache
