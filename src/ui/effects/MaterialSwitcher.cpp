/*
 * Swaps a renderer between the material it had at Awake and one that is loaded on first use.
 * Without a controller the swap goes straight to the renderer; with one, the switcher only adds or
 * removes itself there under its priority.
 */
#include "ui/effects/MaterialSwitcher.h"

namespace Plumtide::Scenes::Generic::UI::Effects {

void MaterialSwitcher::Awake() {
  _materialController = _wiredController;
  _originalMaterial = GetRenderer().SharedMaterial();
}

Renderer& MaterialSwitcher::GetRenderer() const {
  return _materialController ? _materialController->GetRenderer() : Renderer::Of(_renderer ? *_renderer : GetNode());
}

std::shared_ptr<Material> MaterialSwitcher::ChangedMaterial() {
  if (_changedMaterial) return _changedMaterial;
  _changedMaterial = Material::Load(*_materialToSwitchTo);
  // Either option needs a private copy, or CopyPropertiesFrom would write into the material that
  // Load gave.
  if (*_createInstanceMaterial || *_copyMaterialProperties)
    _changedMaterial = std::make_shared<Material>(*_changedMaterial);
  if (*_copyMaterialProperties && _originalMaterial) _changedMaterial->CopyPropertiesFrom(*_originalMaterial);
  return _changedMaterial;
}

std::shared_ptr<Material> MaterialSwitcher::SetMaterialSwitched(bool switched) {
  // A repeated state leaves renderer and controller alone, but still loads the material if that
  // has not happened yet.
  if (std::exchange(_isSwitched, switched) == switched) return ChangedMaterial();
  if (!_materialController) {
    GetRenderer().SetMaterial(switched ? ChangedMaterial() : _originalMaterial);
    return GetRenderer().SharedMaterial();
  }

  if (switched) {
    _materialController->ApplyMaterialChanger(*_materialPriority, *this);
  } else {
    _materialController->RemoveMaterialChanger(*_materialPriority);
  }
  return ChangedMaterial();
}

}  // namespace Plumtide::Scenes::Generic::UI::Effects
