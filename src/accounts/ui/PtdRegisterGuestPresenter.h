#pragma once

#include "accounts/ui/RegisterGuestPresenter.h"
#include "accounts/ui/WithErrorTooltips.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

class PtdRegisterGuestView final : public WithErrorTooltips<CV::Framework::Login::UI::RegisterGuestView> {};

/// Makes the guest who plays an account of the player's own, from the settings.
class PtdRegisterGuestPresenter final
    : public CV::Framework::Login::UI::GuestRegistrationPresenter<PtdRegisterGuestView> {};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
