/*
 * Both public functions demangle the compiler's name first; then one cuts off the namespaces and
 * the other turns every "::" into a dot.
 */
#include "platform/reflection/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Platform {

namespace {

std::string Demangled(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  const std::string demangled = Demangled(type);
  const std::string_view fullName = demangled;
  // The search for the last "::" starts at the first '<', so qualifiers inside template arguments
  // are left alone: A::B<C::D> gives B<C::D>.
  const std::size_t qualifier = fullName.rfind("::", fullName.find('<'));
  return std::string(qualifier == std::string_view::npos ? fullName : fullName.substr(qualifier + 2));
}

std::string DottedTypeName(const std::type_info& type) {
  std::string name = Demangled(type);
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
    name.replace(at, 2, ".");
  return name;
}

}  // namespace Platform
