#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/effects/Renderer.h"
#include "platform/scene/Wired.h"

namespace Plumtide::Scenes::Generic::UI::Effects {

class MaterialController;

/// Something that wants its material on a renderer.
class IMaterialChanger {
 public:
  virtual ~IMaterialChanger() = default;

  virtual std::shared_ptr<Material> ChangedMaterial() = 0;
  /// Its material is on.
  virtual void OnStartActive() = 0;
  /// Another takes its place.
  virtual void OnEndActive() = 0;
  virtual void SetMaterialController(Ref<MaterialController> controller) = 0;
};

/// Gives a renderer that several changers want to the one with the highest priority.
class MaterialController final : public Component {
 public:
  /// One changer for each priority: another is refused with an error line.
  void ApplyMaterialChanger(int priority, IMaterialChanger& changer);
  void RemoveMaterialChanger(int priority);

  void SetMaterial(std::shared_ptr<Material> material);
  std::shared_ptr<Material> GetActiveMaterial() const { return GetRenderer().SharedMaterial(); }
  Renderer& GetRenderer() const { return Renderer::Of(_renderer ? *_renderer : GetNode()); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ActivateHighest();

  /// What is drawn, if that is not the controller's own node.
  Wired<Node> _renderer{this, "renderer", nullptr};
  std::map<int, Ref<IMaterialChanger>> _activeMaterialChangers;
  Ref<IMaterialChanger> _activeMaterialChanger;
  /// What was on before the first change, which may be no material at all.
  std::optional<std::shared_ptr<Material>> _originalMaterial;
};

}  // namespace Plumtide::Scenes::Generic::UI::Effects
