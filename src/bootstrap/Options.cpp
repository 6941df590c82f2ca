/*
 * Turns the command line into an Options value, or stops at the first bad argument with an
 * OptionError. Parse walks the arguments and hands the size and the addresses to helpers that
 * check them, so callers get a size in range and addresses of the right scheme. Options not given
 * keep the defaults of the struct.
 */
#include "bootstrap/Options.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"

namespace Plumtide {
namespace {

void ParseSize(std::string_view text, Options& options) {
  constexpr int smallest = 240;
  constexpr int largest = 8192;
  // Without an 'x', find gives npos, which is clamped to the length: "1280" yields width 1280 and
  // an empty height, read as 0 and refused below. "1280x720" splits at 4 into 1280 and 720.
  const std::size_t cross = std::min(text.find('x'), text.size());
  options.Width = TryParse<int>(text.substr(0, cross)).value_or(0);
  // substr throws for a start past the end, hence the second clamp.
  options.Height = TryParse<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
  if (std::min(options.Width, options.Height) < smallest || std::max(options.Width, options.Height) > largest) {
    throw OptionError(fmt::format("--size needs WxH, each from {} to {}, not \"{}\"", smallest, largest, text));
  }
}

std::string Url(CommandLine& arguments, std::string_view scheme) {
  const std::string_view text = arguments.Value();
  for (const auto& start : {fmt::format("{}://", scheme), fmt::format("{}s://", scheme)}) {
    if (text.starts_with(start) && text.size() > start.size()) return std::string(text);
  }
  throw OptionError(
      fmt::format("{0} needs a {1}:// or {1}s:// address, not \"{2}\"", arguments.Option(), scheme, text));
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

Options Options::Parse(CommandLine& arguments) {
  Options options;
  while (arguments.Next()) {
    if (arguments.Is("--help")) {
      options.ShowHelp = true;
    } else if (arguments.Is("--version")) {
      options.ShowVersion = true;
    } else if (arguments.Is("--data-dir")) {
      // Made absolute now, so a later change of the working directory cannot move it.
      options.DataFolder = std::filesystem::absolute(arguments.Value());
    } else if (arguments.Is("--size")) {
      ParseSize(arguments.Value(), options);
    } else if (arguments.Is("--web-api")) {
      options.WebApi = Url(arguments, "http");
    } else if (arguments.Is("--socket-template")) {
      options.SocketTemplate = Url(arguments, "ws");
    } else if (arguments.Is("--ca-file")) {
      options.CaFile = arguments.Value();
      // Only readability is tested here; whether the file holds a certificate shows later, when
      // Play trusts it.
      if (!Files::TryRead(*options.CaFile)) throw OptionError(fmt::format("cannot read {}", options.CaFile->string()));
    } else {
      arguments.RejectOption();
    }
  }
  return options;
}

}  // namespace Plumtide
