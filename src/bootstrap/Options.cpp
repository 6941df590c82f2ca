#include "bootstrap/Options.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"

namespace Plumtide {
namespace {

void ParseSize(std::string_view text, Options& options) {
  constexpr int smallest = 240;
  constexpr int largest = 8192;
  const std::size_t cross = std::min(text.find('x'), text.size());
  options.Width = TryParse<int>(text.substr(0, cross)).value_or(0);
  options.Height = TryParse<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
  if (std::min(options.Width, options.Height) < smallest || std::max(options.Width, options.Height) > largest) {
    throw OptionError(fmt::format("--size needs WxH, each from {} to {}, not \"{}\"", smallest, largest, text));
  }
}

std::string Url(std::string_view option, std::string_view text, std::string_view scheme) {
  for (const auto& start : {fmt::format("{}://", scheme), fmt::format("{}s://", scheme)}) {
    if (text.starts_with(start) && text.size() > start.size()) return std::string(text);
  }
  throw OptionError(fmt::format("{0} needs a {1}:// or {1}s:// address, not \"{2}\"", option, scheme, text));
}

}  // namespace

const std::string_view Options::Usage = R"(Usage: plumtide [OPTION]...

  --data-dir DIR               keep saves and logs in DIR (default: $XDG_DATA_HOME/plumtide)
  --size WxH                   open the window at this size (default: 1280x720)
  --web-api URL                use this web API
  --socket-template TEMPLATE   build the game server's address from this template
  --ca-file FILE               also trust the certificate in this PEM file
  --version                    print the version
  --help                       print this text
)";

Options Options::Parse(std::span<const std::string_view> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    const auto value = [&] {
      if (next == arguments.end() || next->empty()) throw OptionError(fmt::format("{} needs a value", option));
      return *next++;
    };

    if (option == "--help") {
      options.ShowHelp = true;
    } else if (option == "--version") {
      options.ShowVersion = true;
    } else if (option == "--data-dir") {
      options.DataFolder = std::filesystem::absolute(value());
    } else if (option == "--size") {
      ParseSize(value(), options);
    } else if (option == "--web-api") {
      options.WebApi = Url(option, value(), "http");
    } else if (option == "--socket-template") {
      options.SocketTemplate = Url(option, value(), "ws");
    } else if (option == "--ca-file") {
      options.CaFile = value();
      if (!Files::TryRead(*options.CaFile)) throw OptionError(fmt::format("cannot read {}", options.CaFile->string()));
    } else {
      throw OptionError(fmt::format("unknown option \"{}\" (see --help)", option));
    }
  }
  return options;
}

}  // namespace Plumtide
