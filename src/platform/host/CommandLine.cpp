/*
 * Steps through the arguments with one shared position, so Value must follow the Next that found
 * its option.
 */
#include "platform/host/CommandLine.h"

namespace Platform {

bool CommandLine::Next() {
  if (_next == _arguments.size()) return false;
  _option = _arguments[_next++];
  return true;
}

std::string_view CommandLine::Value() {
  // An empty argument counts as missing, just like the end of the line.
  if (_next == _arguments.size() || _arguments[_next].empty())
    throw OptionError(fmt::format("{} needs a value", _option));
  return _arguments[_next++];
}

void CommandLine::RejectOption() const {
  throw OptionError(fmt::format("unknown option \"{}\" (see --help)", _option));
}

int RunProgram(std::string_view name, int argc, char** argv, void (*run)(CommandLine& arguments)) try {
  // Skips argv[0], the program's own path.
  CommandLine arguments({argv + 1, argv + argc});
  run(arguments);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", name, error.what());
  return dynamic_cast<const OptionError*>(&error) != nullptr ? 2 : 1;
}

}  // namespace Platform
