/*
 * Keeps a shader name with its property values, and raises Changed when they are altered so that
 * whoever draws with them can redraw. Load builds a material from a config asset and shares it
 * between its users through a cache of weak pointers. The setters go through Store, which filters
 * out writes that change nothing.
 */
#include "platform/effects/Material.h"

#include <stdexcept>

#include "platform/core/OrderedMap.h"
#include "platform/effects/Shaders.h"
#include "platform/json/ConfigAsset.h"

namespace Platform {
namespace {

struct MaterialAsset {
  DESCRIBE(MaterialAsset, (), (Shader, Floats, Colors))

  std::string Shader;
  std::map<std::string, float> Floats;
  /// Red, green, blue and alpha.
  std::map<std::string, std::vector<float>> Colors;
};

/// Whether that was a change.
template <class Map, class Value>
bool Store(Map& properties, std::string_view property, const Value& value) {
  // Presence counts as well as value: a first write of 0 is a change, though GetFloat gave 0
  // before.
  if (const Value* present = Find(properties, property); present != nullptr && *present == value) return false;
  properties[std::string(property)] = value;
  return true;
}

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view address) {
  static std::map<std::string, std::weak_ptr<Material>> loaded;
  // The reference stays valid while the map grows. If loading throws, the entry stays empty and
  // the next call tries again.
  std::weak_ptr<Material>& known = loaded[std::string(address)];
  if (auto material = known.lock()) return material;

  const auto asset = LoadConfigAsset<MaterialAsset>(address);
  if (!asset) throw std::invalid_argument(fmt::format("There is no material {}", address));
  auto material = std::make_shared<Material>(asset->Shader);
  for (const auto& [property, value] : asset->Floats) material->SetFloat(property, value);
  for (const auto& [property, rgba] : asset->Colors) {
    // A colour with fewer than four numbers throws here, before the material enters the cache.
    material->SetColor(property, {rgba.at(0), rgba.at(1), rgba.at(2), rgba.at(3)});
  }
  known = material;
  return material;
}

void Material::SetShader(std::string_view shaderName) {
  // The check comes before the assignment, so a failed call leaves the old shader in place.
  if (!Shaders::Exists(shaderName)) throw std::invalid_argument(fmt::format("There is no shader {}", shaderName));
  _shader = shaderName;
  Changed.Raise();
}

float Material::GetFloat(std::string_view property) const {
  const float* value = Find(_floats, property);
  return value != nullptr ? *value : 0;
}

Color Material::GetColor(std::string_view property) const {
  const Color* value = Find(_colors, property);
  return value != nullptr ? *value : Color();
}

void Material::SetFloat(std::string_view property, float value) {
  if (Store(_floats, property, value)) Changed.Raise();
}

void Material::SetColor(std::string_view property, Color value) {
  if (Store(_colors, property, value)) Changed.Raise();
}

// Merges rather than replaces: properties that only this material has are kept, and the shader is
// not copied. Changed is raised once for each value that differs.
void Material::CopyPropertiesFrom(const Material& other) {
  for (const auto& [property, value] : other._floats) SetFloat(property, value);
  for (const auto& [property, value] : other._colors) SetColor(property, value);
}

}  // namespace Platform
