#pragma once

#include "server/core/Module.h"

namespace Plumtide::Server {

class Gifts;
class Store;
struct Settings;

/// How an e-mail address stands for the account that would take it.
enum class EmailStanding { Fit, Malformed, Taken };

/// What completes an account: the player's details, and an e-mail address verified through a mail. No mail leaves
/// the machine: each is kept as a file in the data folder, whose link a browser, or a test, follows. A verified address
/// earns the registration's web gift, once per account.
class Registration final : public Module {
 public:
  static constexpr std::string_view FolderName = "mail";
  /// The route of the mail's link, followed by the code.
  static constexpr std::string_view VerifyRoute = "emailverification";

  void Initialize() override;

  /// The address needs a new verification.
  static void ChangeEmail(Account& account, const std::string& email);
  /// Whether `owner` (none for a new account) may take the address: every form that asks for one judges it so.
  static EmailStanding StandingOf(const Store& store, const std::string& email, const Account* owner);

 private:
  Json SetDetails(Account& caller, const WebRequest& request);
  Json SendVerification(Account& caller, const WebRequest& request);
  WebAnswer Verify(const WebRequest& request);
  void WriteMail(const Account& account, const std::string& link) const;

  Inject<Settings> _settings;
  Inject<Gifts> _gifts;
};

}  // namespace Plumtide::Server
