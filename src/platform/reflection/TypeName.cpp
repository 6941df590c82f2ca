#include "platform/reflection/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Platform {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view fullName = demangled ? demangled.get() : type.name();
  const std::size_t qualifier = fullName.rfind("::", fullName.find('<'));
  return std::string(qualifier == std::string_view::npos ? fullName : fullName.substr(qualifier + 2));
}

}  // namespace Platform
