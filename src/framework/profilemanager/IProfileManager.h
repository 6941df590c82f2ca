#pragma once

namespace CV::Framework::Profile {

/// Opens the player's own profile, in a scene that has one.
class IProfileManager {
 public:
  virtual ~IProfileManager() = default;
  virtual void ShowProfilePopUp() = 0;
};

}  // namespace CV::Framework::Profile
