#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/text/Numbers.h"

namespace Platform {

/// Says in one line what is wrong with a command line.
struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Walks a program's options. What is wrong with them throws an OptionError.
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string_view> arguments) : _arguments(std::move(arguments)) {}

  /// Moves on to the next option, if there is one.
  bool Next();
  std::string_view Option() const { return _option; }
  bool Is(std::string_view option) const { return _option == option; }
  /// Takes the argument that follows the option.
  std::string_view Value();

  template <class T>
  T Number() {
    const std::string_view text = Value();
    if (const auto number = TryParse<T>(text)) return *number;
    throw OptionError(fmt::format("{} needs a number from {} to {}, not \"{}\"", _option, std::numeric_limits<T>::min(),
                                  std::numeric_limits<T>::max(), text));
  }

  [[noreturn]] void RejectOption() const;

 private:
  std::vector<std::string_view> _arguments;
  std::size_t _next = 0;
  std::string_view _option;
};

/// Gives the exit code of `run`: 0, or after one line on the console, 2 for a bad option and 1 for any other failure.
int RunProgram(std::string_view name, int argc, char** argv, void (*run)(CommandLine& arguments));

}  // namespace Platform
