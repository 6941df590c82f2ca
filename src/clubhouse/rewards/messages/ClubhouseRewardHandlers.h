#pragma once

#include "platform/core/Object.h"

namespace Plumtide::Services::Clubhouse {

/// Binds what translates the syncs and notifies of the sections' rewards.
void BindClubhouseRewardHandlers(Container& container);

}  // namespace Plumtide::Services::Clubhouse
