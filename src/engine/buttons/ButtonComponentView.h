#pragma once

#include "engine/views/ComponentView.h"
#include "platform/widgets/Button.h"

namespace Plumtide::Engine::Components::UI::Buttons {

/// A component view with a button, whose clicks it hears while it is enabled.
template <class TModel>
class ButtonComponentView : public Components::UI::ComponentView<TModel> {
 protected:
  virtual void OnButtonClicked() = 0;

  void OnEnable() override { _button->Clicked.Subscribe(this, &ButtonComponentView::OnButtonClicked); }
  void OnDisable() override { _button->Clicked.Unsubscribe(this, &ButtonComponentView::OnButtonClicked); }

  Wired<Button> _button{this, "button"};
};

}  // namespace Plumtide::Engine::Components::UI::Buttons
