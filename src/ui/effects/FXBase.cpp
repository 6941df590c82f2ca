/*
 * Puts an effect's material on a renderer and keeps its properties current. With a
 * MaterialController, the effect registers under its priority and waits for OnStartActive; without
 * one, it swaps the material itself and puts the old one back when disabled. In both cases
 * _isActive decides whether LateUpdate does any work.
 */
#include "ui/effects/FXBase.h"

namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects {

void FXBase::Awake() {
  _materialController = _wiredController;
  SetEnabled(*_startsEnabled);
  EachFrame(Phase::LateUpdate, {this, &FXBase::LateUpdate});
}

std::shared_ptr<Material> FXBase::ChangedMaterial() {
  // Made on first use and then kept, because OnEnable compares this pointer with the renderer's to
  // tell whether the effect is already on.
  if (!_effectMaterial) {
    _effectMaterial =
        _forceMaterial->empty() ? std::make_shared<Material>(ShaderName()) : Material::Load(*_forceMaterial);
    _effectMaterial->SetShader(ShaderName());
  }
  return _effectMaterial;
}

void FXBase::OnEnable() {
  if (_materialController) return _materialController->ApplyMaterialChanger(*_materialPriority, *this);
  // Its own material is still on if its node was only inactive.
  if (GetRenderer().SharedMaterial() != ChangedMaterial()) _originalMaterial = GetRenderer().SharedMaterial();
  GetRenderer().SetMaterial(ChangedMaterial());
  OnStartActive();
}

void FXBase::OnDisable() {
  if (_materialController) return _materialController->RemoveMaterialChanger(*_materialPriority);
  // If the node itself was switched off, the effect's material stays on, and _originalMaterial is
  // still right for the next OnEnable.
  if (GetNode().IsActiveSelf()) GetRenderer().SetMaterial(_originalMaterial);
  _isActive = false;
}

void FXBase::OnStartActive() {
  _isActive = true;
  SetMaterialProperties(*ChangedMaterial());
}

Tween FXBase::FadeAlpha(float alpha, Seconds duration) {
  return Tween::To<float>({this, [this] { return *Alpha; }}, {this, [this](const float& value) { *Alpha = value; }},
                          alpha, duration);
}

void FXBase::LateUpdate() {
  if (!_isActive) return;
  UpdateProperties();
  SetMaterialProperties(*_effectMaterial);
}

}  // namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects
