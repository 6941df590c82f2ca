#pragma once

#include "platform/container/Container.h"

namespace CV::Framework::RegistrationBonus {

/// The registration bonus's services, for the whole run. The scenes bind its manager and windows with the profile
/// screen.
void BindRegistrationBonus(Container& container);

}  // namespace CV::Framework::RegistrationBonus
