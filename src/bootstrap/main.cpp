/*
 * Parses the options, then prints the help or the version, or plays the game; help wins if both
 * are asked for.
 */
#include <fmt/format.h>

#include "bootstrap/Play.h"
#include "platform/core/FrameLoop.h"
#include "platform/host/Application.h"

namespace Plumtide {
namespace {

void Main(CommandLine& arguments) {
  const Options options = Options::Parse(arguments);
  if (options.ShowHelp) {
    fmt::print("{}", Options::Usage);
  } else if (options.ShowVersion) {
    fmt::print("Plumtide {}\n", Application::Version());
  } else {
    Play(options, Application::Run);
    // Play has returned by now, so its stage and speakers are already gone.
    FrameLoop::Shutdown();
  }
}

}  // namespace
}  // namespace Plumtide

int main(int argc, char** argv) { return Platform::RunProgram("plumtide", argc, argv, Plumtide::Main); }
