#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Time.h"
#include "platform/storage/Paths.h"

/// Whole files. What fails throws a `std::filesystem::filesystem_error`, unless said otherwise.
namespace Platform::Files {

/// False also when it cannot be told.
bool Exists(const Path& file);
/// Nothing if there is no such file.
std::optional<UtcTime> LastAccessTime(const Path& file);
std::string Read(const Path& file);
/// Nothing if the file is missing or unreadable.
std::optional<std::string> TryRead(const Path& file);
/// Creates the folders on the way. The file, which only its owner may read, has either all of its old content or
/// all of the new, whatever happens.
void Write(const Path& file, std::string_view content);
void Append(const Path& file, std::string_view content);
/// Whether there was a file and it is gone now. Never throws.
bool Delete(const Path& file);
/// The files with this suffix in the folder and below, sorted. Empty if there is no such folder.
std::vector<Path> List(const Path& folder, std::string_view suffix = "");

}  // namespace Platform::Files
