/*
 * Cuts a type's name out of the signature text that the compiler wrote; an empty id gives an empty
 * name.
 */
#include "platform/core/TypeId.h"

namespace Platform {

std::string_view TypeId::FullName() const {
  if (_signature == nullptr) return {};
  // The compiler writes "... SignatureOf() [T = Name]".
  constexpr std::string_view opening = "[T = ";
  std::string_view text = *_signature;
  text.remove_prefix(text.find(opening) + opening.size());
  text.remove_suffix(1);
  return text;
}

std::string_view TypeId::Name() const {
  const std::string_view name = FullName();
  // Searches only before the first '<', so the arguments keep their namespaces: "A::List<B::Item>"
  // gives "List<B::Item>".
  const auto separator = name.substr(0, name.find('<')).rfind("::");
  return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

}  // namespace Platform
