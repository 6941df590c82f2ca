#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/Paths.h"

namespace Plumtide {

struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The command line of the game.
struct Options {
  static const std::string_view Usage;

  /// Throws an OptionError that says in one line what is wrong.
  static Options Parse(std::span<const std::string_view> arguments);

  bool ShowHelp = false;
  bool ShowVersion = false;
  std::optional<Path> DataFolder;
  int Width = 1280;
  int Height = 720;
  std::optional<std::string> WebApi;
  std::optional<std::string> SocketTemplate;
  std::optional<Path> CaFile;
};

}  // namespace Plumtide
