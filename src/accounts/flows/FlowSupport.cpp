/*
 * Bounds a sign-out by a time limit and turns a timeout or other standard exception into an ending
 * with an error text, which the caller reads instead of catching.
 */
#include "accounts/flows/FlowSupport.h"

namespace CV::Framework::Users {

Task<SsoSignOutEnding> SignOutWithin(Lifetime /*owner*/, Task<bool> signOut, Seconds limit) {
  try {
    co_return SsoSignOutEnding{.SignedOut = co_await TimeoutAfter(std::move(signOut), limit)};
  } catch (const TimeoutException& error) {
    CVLog::LogException(error);
    co_return SsoSignOutEnding{.Error = "SSO sign out timeout"};
  } catch (const std::exception& error) {
    CVLog::LogException(error);
    co_return SsoSignOutEnding{.Error = "SSO sign out failed"};
  }
}

}  // namespace CV::Framework::Users
