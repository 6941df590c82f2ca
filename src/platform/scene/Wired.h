#pragma once

#include <concepts>
#include <vector>

#include "platform/scene/TemplateValue.h"

namespace Platform {

/// What every wired field has: a name under which its view's template fills it.
class WiredField {
 public:
  WiredField(const WiredField&) = delete;
  WiredField& operator=(const WiredField&) = delete;

  /// Logs an error if a required field is missing, or if the value is of the wrong kind.
  void Fill(const TemplateValue& declaration);

 protected:
  WiredField(Component* view, const char* name, bool required);
  ~WiredField() = default;
  virtual void Read(const TemplateValue& value) = 0;

 private:
  const char* _name;
  bool _required;
};

/// A plain value from the template: `Wired<float> _scaleTime{this, "scaleTime", 0.2f};`. Numbers, texts, colours,
/// points, sprites, templates, described enums and records, and lists of them. With a default it is optional.
template <class T>
class WiredValue final : WiredField {
 public:
  WiredValue(Component* view, const char* name) : WiredField(view, name, true) {}
  WiredValue(Component* view, const char* name, T fallback)
      : WiredField(view, name, false), _value(std::move(fallback)) {}

  T& operator*() { return _value; }
  const T& operator*() const { return _value; }
  const T* operator->() const { return &_value; }

 private:
  void Read(const TemplateValue& value) override { value.Read(_value); }

  T _value{};
};

/// A node, widget or view of the template: `Wired<Button> _playButton{this, "playButton"};`. With `nullptr` as its
/// default it is optional.
template <class T>
class WiredHandle final : WiredField, public Ref<T> {
 public:
  WiredHandle(Component* view, const char* name) : WiredField(view, name, true) {}
  WiredHandle(Component* view, const char* name, std::nullptr_t) : WiredField(view, name, false) {}

 private:
  void Read(const TemplateValue& value) override { value.Read(static_cast<Ref<T>&>(*this)); }
};

template <class T>
using Wired = std::conditional_t<std::derived_from<T, Object>, WiredHandle<T>, WiredValue<T>>;

template <class T>
using WiredList = WiredValue<std::vector<std::conditional_t<std::derived_from<T, Object>, Ref<T>, T>>>;

}  // namespace Platform
