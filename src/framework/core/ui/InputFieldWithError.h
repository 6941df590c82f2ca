#pragma once

#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/InputField.h"

namespace CV::Framework::Core::UI {

/// One input of a form, as a member of the form's model.
class StringWithError final : public Object {
 public:
  std::string ToString() const { return *Text; }

  ReactiveProperty<std::string> Text;
  ReactiveProperty<bool> Error;
};

/// An input field with a marker that shows while its model reports an error.
class InputFieldWithError final : public Component {
 public:
  std::string Text() const { return _inputField->Text(); }
  void SetText(std::string_view text) { _inputField->SetText(text); }

  /// The model takes the field's text at once. From then on each follows the other, for as long as both live.
  void Bind(StringWithError& model);

 private:
  Wired<InputField> _inputField{this, "inputField"};
  Wired<Node> _errorImage{this, "errorImage"};
};

}  // namespace CV::Framework::Core::UI
