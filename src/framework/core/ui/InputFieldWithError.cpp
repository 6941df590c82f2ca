/*
 * Ties the field and its model together by subscriptions, each owned by the side that it changes,
 * and shows the marker by the model's error flag.
 */
#include "framework/core/ui/InputFieldWithError.h"

#include "framework/core/extensions/WidgetExtensions.h"

using CV::Framework::Core::Extensions::OnValueChangedAsObservable;

namespace CV::Framework::Core::UI {

void InputFieldWithError::Bind(StringWithError& model) {
  OnValueChangedAsObservable(*_inputField, {&model, [&model](const std::string& text) { model.Text = text; }});
  model.Text.Subscribe(this, &InputFieldWithError::SetText);
  model.Error.Subscribe(this, [this](bool error) { _errorImage->SetActive(error); });
}

}  // namespace CV::Framework::Core::UI
