/*
 * Shares one renderer among changers held in a map sorted by priority, where the last entry wins.
 * A change at the top ends the old changer, sets the new one's material and then starts it; a
 * change further down only alters the map. When none is left, the saved material returns.
 */
#include "ui/effects/MaterialController.h"

#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Scenes::Generic::UI::Effects {

void MaterialController::ApplyMaterialChanger(int priority, IMaterialChanger& changer) {
  if (!_activeMaterialChangers.emplace(priority, &changer).second) {
    return CVLog::LogError(
        PTDLogType::Generic,
        "Tried to add multiple same priority material changers to gameobject {0}.\nThis is not supported",
        GetNode().Name());
  }
  // True only if the new entry is now the last: added to 1 and 3, priority 5 takes over and 2
  // waits.
  if (priority == _activeMaterialChangers.rbegin()->first) ActivateHighest();
}

void MaterialController::RemoveMaterialChanger(int priority) {
  if (!_activeMaterialChangers.contains(priority)) return;
  // Must be read before the erase, which may change what the last entry is.
  const bool wasHighest = priority == _activeMaterialChangers.rbegin()->first;
  _activeMaterialChangers.erase(priority);
  if (wasHighest) ActivateHighest();
}

void MaterialController::ActivateHighest() {
  if (const auto previous = std::exchange(_activeMaterialChanger, nullptr)) previous->OnEndActive();
  std::erase_if(_activeMaterialChangers, [](const auto& entry) { return !entry.second; });
  if (_activeMaterialChangers.empty()) return SetMaterial(_originalMaterial.value_or(nullptr));

  _activeMaterialChanger = _activeMaterialChangers.rbegin()->second;
  SetMaterial(_activeMaterialChanger->ChangedMaterial());
  _activeMaterialChanger->OnStartActive();
}

void MaterialController::SetMaterial(std::shared_ptr<Material> material) {
  // Saved once only, or a later call would take a changer's material for the original.
  if (!_originalMaterial) _originalMaterial = GetActiveMaterial();
  GetRenderer().SetMaterial(std::move(material));
}

// A switcher stays switched while its item is inactive.
void MaterialController::OnEnable() {
  if (_activeMaterialChanger) SetMaterial(_activeMaterialChanger->ChangedMaterial());
}

void MaterialController::OnDisable() {
  if (_originalMaterial) SetMaterial(*_originalMaterial);
}

}  // namespace Plumtide::Scenes::Generic::UI::Effects
