#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "server/core/Account.h"
#include "server/core/Database.h"

namespace Plumtide::Server {

/// Holds the accounts, and makes each piece of work all or nothing: its changes are saved before any of its messages
/// go out, and if it throws, neither happens.
class Store {
 public:
  explicit Store(const Path& file);

  /// Work inside other work is part of that. Only accounts are restored when it throws, not what modules hold.
  void Transact(const std::function<void()>& work);
  /// Runs the action once the present transaction is saved; at once outside of one.
  void AfterCommit(Action action);

  const std::map<int, Account>& All() const { return _accounts; }
  /// Null if there is none.
  const Account* Find(std::int64_t id) const;
  /// In any case.
  const Account* FindByName(std::string_view name) const;
  /// The account of the name, or else the one that had it before. A name that was held once stays taken.
  const Account* FindByNameOrFormerName(std::string_view name) const;
  const Account* FindByEmail(std::string_view email) const;
  /// The account that holds the access token of the hash, while it is valid.
  const Account* FindByAccessToken(std::string_view tokenHash) const;
  /// The account that is linked to the provider's identity.
  const Account* FindByIdentity(const std::string& provider, const std::string& identity) const;
  /// The accounts that hold the identifier of the kind among their devices' ids, in the order of their ids, as they
  /// were last saved.
  std::vector<const Account*> FindByExternalIdentifier(const std::string& kind, const std::string& identifier) const;
  /// Another account whose name, or a name that it had, could be taken for this one. Null if there is none.
  const Account* FindLookAlike(std::string_view name, const Account* besides) const;
  /// Draws saved accounts at random, each at most once, as they stand now, until `takes` has taken `count` of them or
  /// none is left. It looks at about as many as it has to draw, not at every account.
  std::vector<const Account*> Draw(std::size_t count, const std::function<bool(const Account&)>& takes) const;

  // Only inside a transaction.
  Account& Edit(int id);
  Account& Create();
  void Remove(int id);
  /// Raised in Remove while the account is still there, so that nothing that names it outlives it.
  Event<Account&> Removing;

  /// The account and the payment token that a receipt was taken for, by the receipt's hash. Receipts are kept for
  /// good, also after their payment has left the account, so that none is ever taken twice.
  std::optional<std::pair<int, std::string>> Receipt(const std::string& hash);
  /// Within a transaction, or by itself.
  void KeepReceipt(const std::string& hash, int id, const std::string& token);

  std::optional<std::string> Avatar(int id);
  /// The accounts that have an avatar of their own.
  std::vector<int> AvatarOwners();
  void SetAvatar(int id, const std::optional<std::string>& image);

 private:
  /// Accounts filed under keys that they hold, such as their names as they read, as they were last saved.
  class Filing {
   public:
    void Refile(int id, std::set<std::string> keys);
    /// Empty if none.
    const std::set<int>& Holders(const std::string& key) const;

   private:
    std::map<std::string, std::set<int>, std::less<>> _holders;
    std::map<int, std::set<std::string>> _keysOf;
  };

  /// The first account by id, of those filed under the key and those changed in the work under way, that matches as
  /// it stands now.
  const Account* FirstOf(const Filing& filing, const std::string& key,
                         const std::function<bool(const Account&)>& matches) const;
  void Touch(int id);
  /// Brings the account's entries in the indexes up to date, or drops them where it is gone.
  void Reindex(int id);
  void Save();
  void Restore();

  Database _database;
  std::map<int, Account> _accounts;
  /// By how they read, the names that accounts hold, and those that they held.
  Filing _byName;
  Filing _byFormerName;
  /// By the confusable skeleton of each name that they hold or held.
  Filing _bySkeleton;
  /// By the address in lower case.
  Filing _byEmail;
  Filing _byAccessToken;
  /// By provider and identity, a line apart.
  Filing _byIdentity;
  using ExternalIdentifier = std::pair<std::string, std::string>;
  /// By kind and identifier, the accounts that linked it; and by account, what it is filed under.
  std::map<ExternalIdentifier, std::set<int>> _byExternalIdentifier;
  std::map<int, std::set<ExternalIdentifier>> _externalIdentifiersOf;
  /// The ids of the saved accounts in no order, and the place of each among them, for drawing at random.
  std::vector<int> _drawable;
  std::map<int, std::size_t> _placeOf;
  std::map<int, std::string> _saved;
  std::set<int> _touched;
  std::vector<Action> _afterCommit;
  bool _transacting = false;
};

}  // namespace Plumtide::Server
