/*
 * Extends a sign-up presenter, given as the base class, with one error tooltip for each of three
 * fields. When a model is applied, the base handles it first; then Point subscribes to the error
 * flag of each field and ties it to that field's tooltip and text key.
 */
#pragma once

#include "accounts/ui/SignUpWithEmailPasswordPresenter.h"
#include "ui/tooltip/ErrorTooltip.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

/// Points at each field that the form finds fault with.
template <class TBase>
class WithErrorTooltips : public TBase {
 public:
  static constexpr const char* EmailErrorLocalizationKey = "error_input_invalidemail";
  static constexpr const char* PasswordErrorLocalizationKey = "error_input_invalidpassword";
  static constexpr const char* ConfirmationPasswordErrorLocalizationKey = "error_input_invalidpasswordconfirmation";

 protected:
  void OnApplyModel(CV::Framework::Login::UI::SignUpWithEmailPasswordModel& model) override {
    TBase::OnApplyModel(model);
    Point(model.Email, _emailErrorTooltip, EmailErrorLocalizationKey);
    Point(model.Password, _passwordErrorTooltip, PasswordErrorLocalizationKey);
    Point(model.RepeatPassword, _repeatPasswordErrorTooltip, ConfirmationPasswordErrorLocalizationKey);
  }

 private:
  void Point(CV::Framework::Core::UI::StringWithError& field, Wired<Scenes::Settings::ErrorTooltip>& tooltip,
             const char* key) {
    // The tooltip is captured by reference, so it has to be a member, not a local of the caller.
    // The key is kept as a bare pointer, which the literals above outlive.
    field.Error.Changed().Subscribe(this, [&tooltip, key](bool error) {
      // A flag that goes back to false does nothing here.
      if (error && tooltip) tooltip->Activate(key);
    });
  }

  Wired<Scenes::Settings::ErrorTooltip> _emailErrorTooltip{this, "emailErrorTooltip", nullptr};
  Wired<Scenes::Settings::ErrorTooltip> _passwordErrorTooltip{this, "passwordErrorTooltip", nullptr};
  Wired<Scenes::Settings::ErrorTooltip> _repeatPasswordErrorTooltip{this, "repeatPasswordErrorTooltip", nullptr};
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
