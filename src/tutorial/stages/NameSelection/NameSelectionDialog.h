#pragma once

#include <string>

#include "framework/core/windows/ITransitionController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"

namespace Plumtide::Scenes::FTUE::NameSelection::UI::Dialog {

/// The welcome letter's name field with its accept button. The letter's transition shows and hides it; while it is
/// hidden its node is inactive. Accept can be tapped only while the field holds some text; under the field stand the
/// rules of names, or the one that the text breaks.
class NameSelectionDialog final : public Component,
                                  public CV::Framework::Core::WindowSystem::Animation::ITransitionHandler {
 public:
  void SetInputText(std::string_view text) { _nameInputField->SetText(text); }
  /// From the start of its show transition to the end of its hide transition.
  bool IsOpen() const { return _isOpen; }

  void OnShowBegin() override { _isOpen = true; }
  void OnShowEnd() override {}
  void OnHideBegin() override {}
  void OnHideEnd() override;

  /// The field's text, when accept is tapped.
  Event<std::string> NameEntered;

 private:
  void Start() override;
  void OnDestroy() override { _disposable.Renew(); }
  void OnSignButtonClicked() { NameEntered.Raise(_nameInputField->Text()); }

  Wired<Button> _acceptButton{this, "acceptButton"};
  Wired<InputField> _nameInputField{this, "nameInputField"};
  Wired<Label> _ruleText{this, "ruleText"};
  Wired<Label> _brokenRuleText{this, "brokenRuleText"};
  Scope _disposable{this};
  bool _isOpen = false;
};

}  // namespace Plumtide::Scenes::FTUE::NameSelection::UI::Dialog
