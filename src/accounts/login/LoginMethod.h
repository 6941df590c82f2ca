#pragma once

#include "platform/reflection/Describe.h"

namespace CV::Framework::Login::Login2::Providers {

/// How a player signs in or up. Corvane is an account of our own, with a name and a password.
enum class LoginMethod { Undefined, Guest, Corvane, Facebook, Apple };
DESCRIBE_ENUM(LoginMethod, Undefined, Guest, Corvane, Facebook, Apple)

}  // namespace CV::Framework::Login::Login2::Providers
