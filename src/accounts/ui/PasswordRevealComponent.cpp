/*
 * Flips the masking of the password field, taking the old state from the field itself rather than
 * from a flag kept here.
 */
#include "accounts/ui/PasswordRevealComponent.h"

namespace Plumtide::Scenes::Login {

void PasswordRevealComponent::OnReveal() {
  if (!_passwordInputField->IsInteractable()) return;
  const bool readable = _passwordInputField->IsMasked();
  _passwordInputField->SetMasked(!readable);
  ShowIcons(readable);
}

void PasswordRevealComponent::ShowIcons(bool readable) {
  _visibleIcon->SetActive(readable);
  _invisibleIcon->SetActive(!readable);
}

}  // namespace Plumtide::Scenes::Login
