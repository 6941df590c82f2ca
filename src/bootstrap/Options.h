#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/CommandLine.h"
#include "platform/storage/Paths.h"

namespace Plumtide {

/// The command line of the game.
struct Options {
  static const std::string_view Usage;

  /// Throws an OptionError that says in one line what is wrong.
  static Options Parse(CommandLine& arguments);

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
