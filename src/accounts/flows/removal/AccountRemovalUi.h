#pragma once

// What the account removal asks of the game's screens. The flow draws nothing itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/FlowSupport.h"
#include "framework/core/windows/IWindowController.h"

namespace CV::Framework::Users::AccountRemoval {

/// What the server said to the request to cancel the account.
struct RemovalResponse {
  static RemovalResponse CreateSuccessfulResponse() { return {.Success = true}; }
  static RemovalResponse CreateFailedResponse(std::int64_t errorCode, std::string errorMessage) {
    return {.Success = false, .ErrorCode = errorCode, .ErrorMessage = std::move(errorMessage)};
  }

  bool Success = false;
  std::int64_t ErrorCode = 0;
  std::string ErrorMessage;
};

}  // namespace CV::Framework::Users::AccountRemoval

namespace CV::Framework::Users::AccountRemoval::UI {

using WindowSystem::Windows::IWindowController;

class IUiProvider {
 public:
  virtual ~IUiProvider() = default;
  /// Each calls exactly one of its callbacks: confirm for the first button, cancel for any other ending.
  virtual std::shared_ptr<IWindowController> OpenConfirmation1Dialog(Action confirmCallback, Action cancelCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenConfirmation2Dialog(Action confirmCallback, Action cancelCallback) = 0;
  virtual std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(const RemovalResponse& removalResponse,
                                                                        Action confirmCallback) = 0;
  /// Without a response when the flow failed before it asked the server.
  virtual std::shared_ptr<IWindowController> OpenFailedResultDialog(const std::optional<RemovalResponse>& response,
                                                                    Action confirmCallback) = 0;
  virtual std::shared_ptr<IWaitingController> GetWaitingController() = 0;
};

}  // namespace CV::Framework::Users::AccountRemoval::UI
