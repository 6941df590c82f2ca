#pragma once

// The dialogs that the account flows open, and how their buttons answer the flows.

#include <memory>
#include <string>

#include "accounts/flows/FlowSupport.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/tasks/Task.h"
#include "ui/dialogs/DialogController.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using WindowSystem::Windows::IWindowController;

using namespace CV::Framework::Users;
using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::Dialog::Configuration::DialogParameters;

/// A dialog with a title and a message, and no close button.
DialogParameters Notice(std::string titleKey, std::string messageKey);
/// A notice with a confirm and a cancel button.
DialogParameters Question(std::string titleKey, std::string messageKey);

/// Confirm for the first button, cancel for any other ending.
DialogController::ResultCallback Answer(Action confirm, Action cancel);
/// Confirm for any ending.
DialogController::ResultCallback Acknowledge(Action confirm);

/// Opens the dialog at once, and lets its buttons answer through the callback.
std::shared_ptr<IWindowController> Open(IWindowManager& windows, const DialogParameters& parameters,
                                        DialogController::ResultCallback callback);
/// Opens the dialog when the dialog layer is free, and gives its controller then.
Task<std::shared_ptr<IWindowController>> OpenDeferred(IWindowManager& windows, DialogParameters parameters,
                                                      DialogController::ResultCallback callback);

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
