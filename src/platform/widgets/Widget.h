#pragma once

#include <string_view>

#include "platform/scene/TemplateValue.h"

namespace Platform {

/// The base of the handles through which views drive the items of their templates.
class Widget : public Component {
 protected:
  template <class T>
  T Get(const char* property) const {
    return Property(property).As<T>();
  }

  void Set(const char* property, bool value);
  void Set(const char* property, int value);
  void Set(const char* property, float value);
  void Set(const char* property, std::string_view value);
  void Set(const char* property, Color value);
  /// Calls a function of the item.
  void Call(const char* function);
  void On(const char* signal, Action action);

  /// Raises the event with the property's value whenever the signal comes.
  template <class T>
  void Forward(const char* signal, const char* property, Event<T>& event) {
    On(signal, {this, [this, property, &event] { event.Raise(Get<T>(property)); }});
  }
  void Forward(const char* signal, Event<>& event);

 private:
  TemplateValue Property(const char* name) const;
};

/// A widget that takes input. One that is not interactable looks so, and still keeps taps from what is behind it.
class Control : public Widget {
 public:
  bool IsInteractable() const { return Get<bool>("interactable"); }
  void SetInteractable(bool interactable) { Set("interactable", interactable); }
};

}  // namespace Platform
