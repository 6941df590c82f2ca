#pragma once

#include "platform/container/Container.h"

namespace Plumtide::Scenes::Onboarding {

/// Binds the manager, its factory and the player's record of onboardings.
void InstallOnboarding(Container& container);
void RegisterOnboardingViews();

}  // namespace Plumtide::Scenes::Onboarding
