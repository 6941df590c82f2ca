#pragma once

namespace Plumtide::Services::Friends {

/// Opens the game's friend list window, which the social feature binds in the scenes that have one.
class IFriendListWindowOpener {
 public:
  virtual ~IFriendListWindowOpener() = default;

  virtual void OpenFriendList() = 0;
};

}  // namespace Plumtide::Services::Friends
