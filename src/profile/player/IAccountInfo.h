#pragma once

#include <optional>

#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Profile {

/// What kind of account the player has. Each answer is none while it is unknown.
class IAccountInfo {
 public:
  virtual ~IAccountInfo() = default;

  /// Whether it is one of our own web service, with an e-mail address.
  virtual ReactiveProperty<std::optional<bool>>& IsCvAccount() = 0;
  virtual const ReactiveProperty<std::optional<bool>>& IsGuestAccount() const = 0;
};

}  // namespace CV::Framework::Profile
