/*
 * Connects a reveal button to a password field: a press on it flips the masking and swaps the
 * icons, unless the field is not interactable.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"

namespace Plumtide::Scenes::Login {

/// Shows or hides what is typed into a password field.
class PasswordRevealComponent final : public Component {
 private:
  void Awake() override {
    _revealButton->Clicked.Subscribe(this, [this] { OnReveal(); });
  }
  void OnEnable() override { ShowIcons(/*readable=*/false); }
  void OnReveal();
  void ShowIcons(bool readable);

  Wired<InputField> _passwordInputField{this, "passwordInputField"};
  Wired<Button> _revealButton{this, "revealButton"};
  // Active while the text is masked; _visibleIcon is active while it can be read.
  Wired<Node> _invisibleIcon{this, "invisibleIcon"};
  Wired<Node> _visibleIcon{this, "visibleIcon"};
};

}  // namespace Plumtide::Scenes::Login
