/*
 * Keeps the factories of view classes, filed by short name and then by type, so that namesakes can
 * stand side by side. Create finds the namesakes and narrows them down by the qualified name.
 */
#include "platform/scene/ViewTypes.h"

#include <map>

#include "platform/scene/TemplateValue.h"

namespace Platform::ViewTypes {
namespace {

using Namesakes = std::map<TypeId, Factory>;

std::map<std::string_view, Namesakes>& ByName() {
  static std::map<std::string_view, Namesakes> types;
  return types;
}

}  // namespace

void Add(TypeId type, Factory factory) { ByName()[type.Name()][type] = factory; }

bool IsRegistered(std::string_view className) { return ByName().contains(className); }

std::shared_ptr<Component> Create(std::string_view name) {
  std::vector<Factory> fitting;
  // "Clubhouse::DialogView" is looked up as "DialogView". Without a colon, npos + 1 wraps round to
  // 0 and the whole name is used.
  if (const auto namesakes = ByName().find(name.substr(name.rfind(':') + 1)); namesakes != ByName().end()) {
    for (const auto& [type, factory] : namesakes->second) {
      if (type.FullName().ends_with(name)) fitting.push_back(factory);
    }
  }
  if (fitting.size() != 1) throw WiringError(fmt::format("{} view classes are named {}", fitting.size(), name));
  return fitting.front()();
}

}  // namespace Platform::ViewTypes
