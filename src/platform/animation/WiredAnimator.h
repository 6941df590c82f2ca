#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Wired.h"

namespace Platform {

/// An animator of the template, with the names that the view uses of it; wiring fails on a name that the animator's
/// template lacks, as it does on a missing field:
/// `WiredAnimator _animator{this, "animator", {.Parameters = {"isVisible"}, .Triggers = {"roll"}}};`
/// With `nullptr` before the names it is optional.
class WiredAnimator final : WiredField, public Ref<Animator> {
 public:
  WiredAnimator(Component* view, const char* name, AnimatorNames names)
      : WiredField(view, name, true), _names(std::move(names)) {}
  WiredAnimator(Component* view, const char* name, std::nullptr_t, AnimatorNames names)
      : WiredField(view, name, false), _names(std::move(names)) {}

 private:
  void Read(const TemplateValue& value) override {
    value.Read(static_cast<Ref<Animator>&>(*this));
    if (const Ref<Animator>& animator = *this) animator->Expect(_names);
  }

  AnimatorNames _names;
};

}  // namespace Platform
