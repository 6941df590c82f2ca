#pragma once

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

/// Opens the window in which a guest registers the account, in the window system of the scene that has the account
/// flows.
class IRegisterGuestWindowOpener {
 public:
  virtual ~IRegisterGuestWindowOpener() = default;
  virtual void OpenRegisterGuestWindow() = 0;
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking
