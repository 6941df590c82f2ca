#pragma once

#include <string>

#include "framework/core/Namespaces.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"

namespace CV::Framework::Core::Extensions {

/// For a button that a template may leave out: without one, these do nothing.
namespace UIButtonExtensions {

inline void AddListener(const Ref<Button>& button, const Action& callback) {
  if (button) button->Clicked.Subscribe(callback);
}

inline void RemoveListener(const Ref<Button>& button, const Action& callback) {
  if (button) button->Clicked.Unsubscribe(callback);
}

inline void RemoveAllListeners(const Ref<Button>& button) {
  if (button) button->Clicked.Clear();
}

inline void SetActive(const Ref<Button>& button, bool active) {
  if (button) button->SetActive(active);
}

}  // namespace UIButtonExtensions

/// Calls the handler with the field's text at once, and then with each change.
inline Subscription OnValueChangedAsObservable(InputField& field, const Event<std::string>::Handler& handler) {
  handler(field.Text());
  return field.ValueChanged.Subscribe(handler);
}

}  // namespace CV::Framework::Core::Extensions
