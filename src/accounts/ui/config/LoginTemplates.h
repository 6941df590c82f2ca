#pragma once

// The addresses of the login windows' templates. The login scene makes its windows from them, and the preloading
// fetches the same ones before the scene opens.

namespace CV::Framework::Login::UI::LoginTemplates {

inline constexpr const char* CreateCorvane = "Login/CreateCV";
inline constexpr const char* CreateGuestUser = "Login/CreateGuest";
inline constexpr const char* ForgotPassword = "Login/ForgotPassword";
inline constexpr const char* LoginCV = "Login/LoginCV";
inline constexpr const char* LoginHolder = "Login/LoginHolder";
inline constexpr const char* LoginMain = "Login/LoginMain";
inline constexpr const char* RegisterGuest = "Login/RegisterGuest";

}  // namespace CV::Framework::Login::UI::LoginTemplates
