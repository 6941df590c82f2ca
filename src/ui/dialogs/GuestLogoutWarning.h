#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/core/windows/WindowModel.h"
#include "platform/core/Lifetime.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::UI {
class DialogController;
}

namespace Plumtide::Scenes::Generic::Settings {

/// Opens the warning from its parameters, in the way and on the layer that the asking window wants it.
using OpenGuestLogoutWarning = std::function<std::shared_ptr<CV::Framework::UI::DialogController>(
    CV::Framework::Core::WindowSystem::WindowParameters)>;

/// Logs the player out. A guest loses the account with it, so a guest is warned first and only the warning's second
/// button logs out; a registered player, or one whose kind is not known yet (`isGuest` none), is logged out at once.
/// The answer is dropped once `owner` has gone.
void LogOutWithGuestWarning(std::optional<bool> isGuest, CV::Framework::Core::Signals::ISignalSender& signalSender,
                            Lifetime owner, const OpenGuestLogoutWarning& openWarning);

}  // namespace Plumtide::Scenes::Generic::Settings
