#pragma once

#include <cstdint>

namespace CV::Framework::Login::Login2 {

/// What the rest of the game reads of the login flow's record.
class ILoginModel {
 public:
  virtual ~ILoginModel() = default;
  /// The port of the game server that the login has connected to.
  virtual std::int32_t ConnectedPort() const = 0;
  /// The server asks for a newer game: the login stays where it is, behind the update dialog.
  virtual bool IsUpdateRequired() const = 0;
};

}  // namespace CV::Framework::Login::Login2
