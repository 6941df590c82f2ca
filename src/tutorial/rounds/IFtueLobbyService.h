#pragma once

namespace Plumtide::Services::FTUE {

/// What the tutorial's scripted lobby is besides a lobby service: the lobby's screens ask for it to tell that lobby
/// from the live one, as its carousel stands still and gives no swipe tip.
class IFtueLobbyService {
 public:
  virtual ~IFtueLobbyService() = default;
};

}  // namespace Plumtide::Services::FTUE
