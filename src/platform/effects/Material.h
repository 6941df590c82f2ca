#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/math/Geometry.h"

namespace Platform {

/// A shader with values for its properties. It changes the colours of pictures, labels and slabs; see Renderer.
class Material {
 public:
  /// Throws if there is no shader of that name. Shaders.h lists them.
  explicit Material(std::string_view shaderName) { SetShader(shaderName); }
  Material(const Material& other) : _shader(other._shader) { CopyPropertiesFrom(other); }

  /// The one material of a config asset with "Shader", "Floats" and "Colors", which all who load it share.
  static std::shared_ptr<Material> Load(std::string_view address);

  const std::string& ShaderName() const { return _shader; }
  void SetShader(std::string_view shaderName);

  /// 0 and white for a property that has not been set.
  float GetFloat(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  /// Writing the value that a property has costs nothing.
  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, Color value);
  void CopyPropertiesFrom(const Material& other);

  Event<> Changed;

 private:
  std::string _shader;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace Platform
