#pragma once

#include "platform/container/Container.h"

namespace Plumtide::Services::Onboarding {

/// Binds the manager, its factory and the player's record of onboardings.
void InstallOnboarding(Container& container);
void RegisterOnboardingViews();

}  // namespace Plumtide::Services::Onboarding
