/*
 * Names the channels under which login code logs; LoginManager uses StateTransition for state
 * changes, Manager for late results and General for failed sign-ins.
 */
#pragma once

#include "framework/core/logging/CVLog.h"

namespace CV::Framework::Login {

enum class LoginLogType {
  General,
  StateMachine,
  State,
  LoginGuest,
  LoginFB,
  LoginCV,
  LoginApple,
  Logout,
  Manager,
  Proxy,
  StateTransition,
};
DESCRIBE_ENUM(LoginLogType, General, StateMachine, State, LoginGuest, LoginFB, LoginCV, LoginApple, Logout, Manager,
              Proxy, StateTransition)

}  // namespace CV::Framework::Login
