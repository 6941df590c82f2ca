/*
 * Declares handlers that answer web requests about accounts with Json. Those that act for an
 * existing account get it as `caller`; the others, such as `CreateGuest` and `Login`, get the
 * request alone or with a `NewPassword` beside it. The fault checks return a text, and an empty
 * one means that a handler may go on.
 */
#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

// Named here only as arguments of `Inject`, so these declarations do, without their headers.
class Buddies;
class Newcomers;

/// The web routes with which accounts are made, signed in to, changed and removed.
class AccountRoutes final : public Module {
 public:
  void Initialize() override;

 private:
  Json PlatformConfig(const WebRequest& request);
  Json SuggestedRoom(Account& caller, const WebRequest& request);

  Json CreateGuest(const WebRequest& request);
  Json CreateUser(const WebRequest& request, const NewPassword& password);
  Json RegisterGuest(Account& caller, const WebRequest& request, const NewPassword& password);
  // May yield no claim, so whoever uses the result has to handle the empty case, as with
  // `AccessTokenClaim`.
  std::optional<PasswordClaim> LoginClaim(const WebRequest& request);
  Json Login(const WebRequest& request);
  Json LoginWithProvider(const WebRequest& request);
  std::optional<PasswordClaim> AccessTokenClaim(const WebRequest& request);
  Json AccessToken(const WebRequest& request);
  Json Remind(const WebRequest& request);

  Json FindUsers(Account& caller, const WebRequest& request);
  Json UserInfo(Account& caller, const WebRequest& request);
  Json ChangeUser(Account& caller, const WebRequest& request, const NewPassword& stretched);
  Json RenameInfo(Account& caller, const WebRequest& request);
  Json Rename(Account& caller, const WebRequest& request);
  Json Providers(Account& caller, const WebRequest& request);
  Json Disconnect(Account& caller, const WebRequest& request);
  Json Cancel(Account& caller, const WebRequest& request);

  // What is wrong with it, in words for the player; empty if nothing is.
  std::string NameFault(const std::string& name, const Account* owner) const;
  std::string EmailFault(const std::string& email, const Account* owner) const;
  std::string RegistrationFault(const WebRequest& request, const Account* owner) const;

  Inject<Newcomers> _newcomers;
  Inject<Settings> _settings;
  Inject<Buddies> _buddies;
};

}  // namespace Plumtide::Server
