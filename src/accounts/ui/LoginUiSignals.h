/*
 * Gives each login screen its own click signal, with an enum value that tells which button was
 * pressed. A subscriber therefore picks the screen by the signal's type and the button by
 * ClickType. A choice of sign-in method in the main window also sends
 * LoginTypeSelectedEventSignal, which carries the method instead of the button. The DESCRIBE lines
 * repeat enumerators and fields by name, so they have to change together with them.
 */
#pragma once

// What the login screens tell the signal bus. Only the holder listens, to InvalidInputErrorSignal; the bus logs the
// rest for the funnel.

#include <string>

#include "accounts/login/LoginFunnelSignals.h"
#include "accounts/login/LoginMethod.h"
#include "framework/core/signals/Signal.h"

namespace CV::Framework::Login::UI::Signals {

enum class LoginMainClickType { CorvaneLoginClick, GuestLoginClick, CreateAccountClick, FBLoginClick, AppleLoginClick };
DESCRIBE_ENUM(LoginMainClickType, CorvaneLoginClick, GuestLoginClick, CreateAccountClick, FBLoginClick, AppleLoginClick)

enum class LoginCVClickType { LoginClick, ResetPasswordClick, BackClick };
DESCRIBE_ENUM(LoginCVClickType, LoginClick, ResetPasswordClick, BackClick)

enum class LoginGuestClickType { LoginClick, BackClick };
DESCRIBE_ENUM(LoginGuestClickType, LoginClick, BackClick)

enum class CreateAccountClickType { CreateClick, BackClick };
DESCRIBE_ENUM(CreateAccountClickType, CreateClick, BackClick)

struct LoginMainClickSignal : Signal {
  DESCRIBE(LoginMainClickSignal, (Signal), (ClickType))
  LoginMainClickType ClickType = LoginMainClickType::CorvaneLoginClick;
};

struct LoginCVClickSignal : Signal {
  DESCRIBE(LoginCVClickSignal, (Signal), (ClickType))
  LoginCVClickType ClickType = LoginCVClickType::LoginClick;
};

struct LoginGuestClickSignal : Signal {
  DESCRIBE(LoginGuestClickSignal, (Signal), (ClickType))
  LoginGuestClickType ClickType = LoginGuestClickType::LoginClick;
};

struct CreateAccountClickSignal : Signal {
  DESCRIBE(CreateAccountClickSignal, (Signal), (ClickType))
  CreateAccountClickType ClickType = CreateAccountClickType::CreateClick;
};

/// The holder shows its text in the error line.
struct InvalidInputErrorSignal : Signal {
  DESCRIBE(InvalidInputErrorSignal, (Signal), (ErrorMessage))
  std::string ErrorMessage;
};

}  // namespace CV::Framework::Login::UI::Signals

namespace CV::Framework::Login::UI::Events {

using Framework::Login2::Events::BaseLoginSignal;

struct LoginTypeSelectedEventSignal : BaseLoginSignal {
  DESCRIBE(LoginTypeSelectedEventSignal, (BaseLoginSignal), (LoginMethod, SignInCvAccount))
  Login::Login2::Providers::LoginMethod LoginMethod = Login::Login2::Providers::LoginMethod::Undefined;
  // Tells apart the two choices that share the Corvane method: true when the main window opens
  // LoginCVPresenter, false when it opens CreateCorvaneUserPresenter. Guest, Facebook and Apple
  // send false too.
  bool SignInCvAccount = false;
};

}  // namespace CV::Framework::Login::UI::Events
