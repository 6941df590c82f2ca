#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Namespaces.h"

namespace Platform {

using Path = std::filesystem::path;

/// Where the game's files are.
namespace Paths {

/// The running program's own file.
Path Program();

/// The content that ships with the game: the folder "content" beside the program's own.
Path Content();

/// The file of a resource address in one section of the content, whether it exists or not. The address's own
/// suffix is ignored: ("sprites", "Icons/coin.png", ".svg") gives "sprites/Icons/coin.svg". Addresses can come from
/// the server, so one that would leave the section gives nothing.
std::optional<Path> OfAddress(std::string_view section, std::string_view address, std::string_view suffix);

/// The folder of what the game stores: the user's XDG data folder unless another is set.
Path Data();
void SetData(Path folder);

}  // namespace Paths
}  // namespace Platform
