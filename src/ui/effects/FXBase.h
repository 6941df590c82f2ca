#pragma once

#include <string>
#include <string_view>

#include "platform/tweens/Tween.h"
#include "ui/effects/MaterialController.h"

namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects {

/// The base of the shader effects. While it is enabled, its material is on its renderer and follows its fields.
class FXBase : public Component, public IMaterialChanger {
 public:
  std::shared_ptr<Material> ChangedMaterial() final;
  void OnStartActive() final;
  void OnEndActive() final { _isActive = false; }
  void SetMaterialController(Ref<MaterialController> controller) final { _materialController = std::move(controller); }

  /// The opacity, from 0 to 1.
  Wired<float> Alpha{this, "alpha", 1};
  /// Tweens the opacity there, for what fades in or out.
  Tween FadeAlpha(float alpha, Seconds duration);

 protected:
  virtual std::string_view ShaderName() const = 0;
  virtual void SetMaterialProperties(Material& material) const = 0;
  /// The step of an animated effect, once a frame.
  virtual void UpdateProperties() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void LateUpdate();

 private:
  Renderer& GetRenderer() const { return Renderer::Of(_renderer ? *_renderer : GetNode()); }

  /// The address of a material to use in place of one of its own.
  Wired<std::string> _forceMaterial{this, "forceMaterial", ""};
  /// What is drawn, if that is not the effect's own node.
  Wired<Node> _renderer{this, "renderer", nullptr};
  Wired<MaterialController> _wiredController{this, "materialController", nullptr};
  Wired<int> _materialPriority{this, "materialPriority", 0};
  Wired<bool> _startsEnabled{this, "enabled", true};

  Ref<MaterialController> _materialController;
  std::shared_ptr<Material> _effectMaterial;
  std::shared_ptr<Material> _originalMaterial;
  bool _isActive = false;
};

}  // namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects
