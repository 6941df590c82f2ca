#pragma once

#include <string>

#include "ui/effects/MaterialController.h"

namespace Plumtide::Scenes::Generic::UI::Effects {

/// Switches a renderer between its own material and a prepared one.
class MaterialSwitcher final : public Component, public IMaterialChanger {
 public:
  /// Gives the prepared material or, when it has just switched off without a controller, the renderer's own.
  std::shared_ptr<Material> SetMaterialSwitched(bool switched);
  Renderer& GetRenderer() const;

  std::shared_ptr<Material> ChangedMaterial() override;
  void OnStartActive() override {}
  void OnEndActive() override {}
  void SetMaterialController(Ref<MaterialController> controller) override {
    _materialController = std::move(controller);
  }

 private:
  void Awake() override;

  Wired<MaterialController> _wiredController{this, "materialController", nullptr};
  Wired<int> _materialPriority{this, "materialPriority", 2};
  /// What is drawn, if that is not the switcher's own node.
  Wired<Node> _renderer{this, "renderer", nullptr};
  /// The address of a material.
  Wired<std::string> _materialToSwitchTo{this, "materialToSwitchTo"};
  /// Switches to a copy, whose properties are its own.
  Wired<bool> _createInstanceMaterial{this, "createInstanceMaterial", true};
  /// Switches to a copy that takes over the properties of the renderer's own material.
  Wired<bool> _copyMaterialProperties{this, "copyMaterialProperties", false};

  Ref<MaterialController> _materialController;
  std::shared_ptr<Material> _changedMaterial;
  std::shared_ptr<Material> _originalMaterial;
  bool _isSwitched = false;
};

}  // namespace Plumtide::Scenes::Generic::UI::Effects
