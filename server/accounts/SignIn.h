#pragma once

#include "protocol/common/LoginCommands.h"
#include "protocol/common/SessionCommands.h"
#include "server/core/Module.h"

namespace Plumtide::Server {

class PasswordChecks;
struct Settings;

/// Leads a connection from its parameters through signing in to being loaded, and keeps the player's user configs.
class SignIn final : public Module {
 public:
  void Initialize() override;
  void Kick(int userId);

  /// Adds to a count that the server keeps among the user configs, and tells the player.
  void Count(Account& player, const std::string& key);

 private:
  void QueryParams(Session& session, const Nio::CQueryParams& query);
  void SendParams(Session& session);
  void Login(Session& session, const Nio::CLogin& login);
  Task<> LoginWithPassword(Ref<Session> session, int accountId, std::string password);
  void Admit(Session& session, const Account& account);
  void Load(Session& session, const Nio::Msg& loaded);
  void Logout(Session& session, const Nio::Msg& logout);
  void SetUserValue(Account& player, const Nio::CSetUserValue& request);

  InjectAll<ISignInPush> _modules;
  Inject<PasswordChecks> _passwords;
  Inject<Settings> _settings;
};

}  // namespace Plumtide::Server
