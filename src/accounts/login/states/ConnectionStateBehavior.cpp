/*
 * Holds the steps that several login states share: finding or changing the target room in
 * LoginModel, and failing with a reason.
 */
#include "accounts/login/states/ConnectionStateBehavior.h"

#include <algorithm>

namespace CV::Framework::Login::Login2 {

void ConnectionStateBehavior::SwitchServer(std::int32_t port, const std::string& address) {
  // A server switch can arrive when no platform config was loaded, so the room list is created on
  // demand.
  if (!LoginModel->GameConfig) LoginModel->GameConfig.emplace();
  if (RoomConfig* room = FindRoom(port)) {
    room->Machine = address;
  } else {
    LoginModel->GameConfig->Rooms.push_back({.Port = port, .Machine = address});
  }
  LoginModel->SuggestedRoom = port;
}

// The pointer leads into the Rooms vector and is invalid once that vector grows or is replaced.
RoomConfig* ConnectionStateBehavior::FindRoom(std::int32_t port) const {
  if (!LoginModel->GameConfig) return nullptr;
  auto& rooms = LoginModel->GameConfig->Rooms;
  const auto found = std::ranges::find(rooms, port, &RoomConfig::Port);
  return found == rooms.end() ? nullptr : &*found;
}

void ConnectionStateBehavior::FailWith(Domain::WebLoginFailedReason reason, LoginTrigger trigger) {
  // Stored before the trigger, since the next state may read it on entry.
  LoginModel->LoginFailedReason.emplace(reason);
  Fire(trigger);
}

}  // namespace CV::Framework::Login::Login2
