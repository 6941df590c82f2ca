/*
 * Keeps all accounts in memory and writes them through to a database as JSON records. Transact
 * opens a database transaction, runs the work, and ends in Save or, on an exception, in Restore.
 * Edit, Create and Remove note the ids they touch, and those two steps go by that set, with
 * `_saved` as the last stored text of each account. The indexes are brought up to date only after
 * a commit or an undo, so most lookups add the touched accounts to what the index gives and check
 * the candidates again.
 */
#include "server/core/Store.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Random.h"
#include "platform/json/JsonMapping.h"
#include "platform/text/Strings.h"
#include "server/core/Secrets.h"
#include "server/transport/Names.h"

namespace Plumtide::Server {
namespace {

// The line break keeps pairs apart that would run together: "a" with "bc" and "ab" with "c" would
// both be "abc".
std::string IdentityKey(const std::string& provider, const std::string& identity) { return provider + '\n' + identity; }

}  // namespace

std::int64_t Now() { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count(); }

// Loads the whole accounts table, so that later lookups of accounts need no query.
Store::Store(const Path& file) : _database(file) {
  _database.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB NOT NULL)");
  _database.Run("CREATE TABLE IF NOT EXISTS avatars (id INTEGER PRIMARY KEY, image BLOB NOT NULL)");
  _database.Run(
      "CREATE TABLE IF NOT EXISTS receipts (hash TEXT PRIMARY KEY, account INTEGER NOT NULL, token TEXT NOT NULL)");
  for (std::string& record : _database.Run("SELECT record FROM accounts")) {
    const auto account = FromJson<Account>(Json::Parse(record));
    _accounts[account.Id] = account;
    // The text is kept exactly as stored: Save compares against it to skip needless updates, and
    // Restore parses it to undo changes.
    _saved[account.Id] = std::move(record);
    Reindex(account.Id);
  }
}

void Store::Transact(const std::function<void()>& work) {
  // Only the outermost call begins, saves and restores; an exception from inner work simply passes
  // up through it.
  if (_transacting) return work();
  // The flag is set after this, so a BEGIN that throws leaves the store as it was, outside a
  // transaction.
  _database.Run("BEGIN");
  _transacting = true;
  try {
    work();
    Save();
  } catch (...) {
    Restore();
    throw;
  }
  _transacting = false;
  // The flag is down and the list is emptied before the first action runs, so an action may itself
  // call Transact, or AfterCommit, without disturbing this loop.
  for (const Action& action : std::exchange(_afterCommit, {})) action();
}

void Store::Save() {
  std::map<int, std::string> records;
  for (const int id : _touched) {
    // Remove has already deleted the row of such an account.
    if (!_accounts.contains(id)) continue;
    // Unchanged records are collected too, because the loop after the commit drops the saved text
    // of every touched id.
    const std::string& record = records[id] = ToJson(_accounts[id]).Dump();
    if (!_saved.contains(id) || _saved[id] != record)
      _database.Run("UPDATE accounts SET record = ? WHERE id = ?", {record, id});
  }
  // Memory follows the commit: if this throws, `_touched` and `_saved` are still as they were, and
  // Restore can work from them.
  _database.Run("COMMIT");
  for (const int id : std::exchange(_touched, {})) {
    // merge leaves keys alone that exist already, so the old text has to go first. Otherwise a
    // later Restore would bring back a stale account. For a removed account nothing is merged, and
    // it stays gone.
    _saved.erase(id);
    Reindex(id);
  }
  _saved.merge(records);
}

void Store::Restore() {
  _transacting = false;
  _afterCommit.clear();
  for (const int id : std::exchange(_touched, {})) {
    // An id with no saved text was created in this work, so undoing it means dropping it. One that
    // was removed in this work still has its text and is built anew.
    if (_saved.contains(id)) {
      _accounts[id] = FromJson<Account>(Json::Parse(_saved[id]));
    } else {
      _accounts.erase(id);
    }
    Reindex(id);
  }
  // Where the failure has ended the transaction already, a rollback would fail, and its error would hide the first.
  if (_database.IsInTransaction()) _database.Run("ROLLBACK");
}

void Store::AfterCommit(Action action) {
  if (_transacting) return _afterCommit.push_back(std::move(action));
  action();
}

const Account* Store::Find(std::int64_t id) const {
  // A plain cast could turn a large id into another account's: 4294967297 would become 1.
  const auto found = std::in_range<int>(id) ? _accounts.find(static_cast<int>(id)) : _accounts.end();
  return found == _accounts.end() ? nullptr : &found->second;
}

const Account* Store::FindByName(std::string_view name) const {
  // Two names are one if a reader cannot tell them apart.
  const std::string wanted = Names::AsRead(name);
  if (wanted.empty()) return nullptr;
  return FirstOf(_byName, wanted, [&](const Account& account) { return Names::AsRead(account.Name) == wanted; });
}
const Account* Store::FindByNameOrFormerName(std::string_view name) const {
  // The present holder of a name comes before an account that only used to have it.
  if (const Account* holder = FindByName(name)) return holder;
  const std::string wanted = Names::AsRead(name);
  if (wanted.empty()) return nullptr;
  return FirstOf(_byFormerName, wanted, [&](const Account& account) {
    return std::ranges::any_of(account.FormerNames,
                               [&](const std::string& former) { return Names::AsRead(former) == wanted; });
  });
}
const Account* Store::FindLookAlike(std::string_view name, const Account* besides) const {
  const std::string wanted = Names::Skeleton(name);
  const auto isWanted = [&](const std::string& held) { return Names::Skeleton(held) == wanted; };
  return FirstOf(_bySkeleton, wanted, [&](const Account& account) {
    // `besides` is compared by address, so it must be a pointer that this store gave; null leaves
    // nobody out.
    return &account != besides && (isWanted(account.Name) || std::ranges::any_of(account.FormerNames, isWanted));
  });
}

const Account* Store::FindByEmail(std::string_view email) const {
  // Without this, an account touched in the work under way that has no address would match an
  // empty one.
  if (email.empty()) return nullptr;
  return FirstOf(_byEmail, ToLower(email),
                 [&](const Account& account) { return EqualsIgnoreCase(account.Email, email); });
}

const Account* Store::FindByAccessToken(std::string_view tokenHash) const {
  // The index knows only the hash; whether the token still counts is decided here, at the time of
  // the lookup.
  return FirstOf(_byAccessToken, std::string(tokenHash),
                 [&](const Account& account) { return Secrets::HasAccessToken(account.Secrets, tokenHash); });
}

const Account* Store::FindByIdentity(const std::string& provider, const std::string& identity) const {
  return FirstOf(_byIdentity, IdentityKey(provider, identity), [&](const Account& account) {
    const auto linked = account.Secrets.Identities.find(provider);
    return linked != account.Secrets.Identities.end() && linked->second == identity;
  });
}

const Account* Store::FirstOf(const Filing& filing, const std::string& key,
                              const std::function<bool(const Account&)>& matches) const {
  // What the work under way changed is filed only once it is saved, so those accounts are looked at as they are.
  std::set<int> candidates = filing.Holders(key);
  // If account 7 is renamed from Ann to Bea in this work, the index still has it under Ann. It is
  // found for Bea because it is touched, and passed over for Ann because `matches` looks at its
  // present name.
  candidates.insert(_touched.begin(), _touched.end());
  for (const int id : candidates) {
    const Account* account = Find(id);
    if (account != nullptr && matches(*account)) return account;
  }
  return nullptr;
}

// Replaces the keys that the account is filed under with the given set; an empty set takes it out
// altogether.
void Store::Filing::Refile(int id, std::set<std::string> keys) {
  std::set<std::string>& before = _keysOf[id];
  for (const std::string& gone : before) {
    if (keys.contains(gone)) continue;
    // `_holders` and `_keysOf` change together, so a key listed for an account has an entry here.
    const auto filed = _holders.find(gone);
    filed->second.erase(id);
    if (filed->second.empty()) _holders.erase(filed);
  }
  for (const std::string& added : keys) _holders[added].insert(id);
  if (keys.empty()) {
    _keysOf.erase(id);
  } else {
    before = std::move(keys);
  }
}

// The reference is good until the next Refile, which may erase the set; FirstOf copies it.
const std::set<int>& Store::Filing::Holders(const std::string& key) const {
  static const std::set<int> none;
  const auto filed = _holders.find(key);
  return filed == _holders.end() ? none : filed->second;
}

std::vector<const Account*> Store::FindByExternalIdentifier(const std::string& kind,
                                                            const std::string& identifier) const {
  std::vector<const Account*> holders;
  const auto filed = _byExternalIdentifier.find({kind, identifier});
  if (filed == _byExternalIdentifier.end()) return holders;
  // One removed in the work under way is still filed.
  for (const int id : filed->second) {
    if (const Account* holder = Find(id)) holders.push_back(holder);
  }
  return holders;
}

std::vector<const Account*> Store::Draw(std::size_t count, const std::function<bool(const Account&)>& takes) const {
  std::vector<const Account*> drawn;
  // A shuffle of the ids that remembers only the places that it has changed: a few draws take a few steps, however
  // many accounts there are.
  std::unordered_map<std::size_t, int> moved;
  const auto idAt = [&](std::size_t place) {
    const auto found = moved.find(place);
    return found != moved.end() ? found->second : _drawable[place];
  };
  const int size = static_cast<int>(_drawable.size());
  // With ids {5, 8, 9}, place 0 may draw place 2: that gives 9, and `moved` notes 5 at place 2.
  // Place 1 then draws from places 1 and 2, which now hold 8 and 5, so 9 cannot come again.
  for (int place = 0; place < size && drawn.size() < count; ++place) {
    const auto other = static_cast<std::size_t>(Random::Range(place, size));
    const int id = idAt(other);
    moved[other] = idAt(static_cast<std::size_t>(place));
    // An account removed in the work under way is still among the drawable ids, and is skipped.
    if (const Account* account = Find(id); account != nullptr && takes(*account)) drawn.push_back(account);
  }
  return drawn;
}

void Store::Reindex(int id) {
  const bool exists = Find(id) != nullptr;
  if (const auto place = _placeOf.find(id); place != _placeOf.end() && !exists) {
    // The last id takes the freed place, so nothing else has to shift: removing 5 from {5, 8, 9}
    // leaves {9, 8}. If the id is itself the last, it is written over itself and then dropped.
    _placeOf[_drawable.back()] = place->second;
    _drawable[place->second] = _drawable.back();
    _drawable.pop_back();
    _placeOf.erase(place);
  } else if (place == _placeOf.end() && exists) {
    _placeOf[id] = _drawable.size();
    _drawable.push_back(id);
  }
  // These stay empty when the account is gone, which makes each Refile below drop its entries.
  std::set<std::string> name, formerNames, skeletons, email, tokens, identities;
  if (const Account* account = Find(id)) {
    if (!account->Name.empty()) name.insert(Names::AsRead(account->Name));
    skeletons.insert(Names::Skeleton(account->Name));
    for (const std::string& former : account->FormerNames) {
      formerNames.insert(Names::AsRead(former));
      skeletons.insert(Names::Skeleton(former));
    }
    if (!account->Email.empty()) email.insert(ToLower(account->Email));
    for (const Credentials::Token& token : account->Secrets.AccessTokens) tokens.insert(token.Hash);
    for (const auto& [provider, identity] : account->Secrets.Identities)
      identities.insert(IdentityKey(provider, identity));
  }
  _byName.Refile(id, std::move(name));
  _byFormerName.Refile(id, std::move(formerNames));
  _bySkeleton.Refile(id, std::move(skeletons));
  _byEmail.Refile(id, std::move(email));
  _byAccessToken.Refile(id, std::move(tokens));
  _byIdentity.Refile(id, std::move(identities));

  // The same steps as in Refile, for keys that are pairs.
  std::set<ExternalIdentifier> now;
  if (const Account* account = Find(id)) {
    for (const auto& [kind, identifiers] : account->ExternalIdentifiers) {
      for (const std::string& identifier : identifiers) now.emplace(kind, identifier);
    }
  }
  std::set<ExternalIdentifier>& before = _externalIdentifiersOf[id];
  for (const ExternalIdentifier& gone : before) {
    if (now.contains(gone)) continue;
    const auto filed = _byExternalIdentifier.find(gone);
    filed->second.erase(id);
    if (filed->second.empty()) _byExternalIdentifier.erase(filed);
  }
  for (const ExternalIdentifier& added : now) _byExternalIdentifier[added].insert(id);
  if (now.empty()) {
    _externalIdentifiersOf.erase(id);
  } else {
    before = std::move(now);
  }
}

void Store::Touch(int id) {
  // Outside a transaction no Save would follow, and the change would be lost at the next start.
  if (!_transacting) throw std::logic_error("An account is changed outside a transaction");
  _touched.insert(id);
}

Account& Store::Edit(int id) {
  // Throws for an unknown id before anything is touched. Save reads the account when the work is
  // done, so changes made through the reference until then are stored.
  Account& account = _accounts.at(id);
  Touch(id);
  return account;
}

Account& Store::Create() {
  // The database gives the id, so that of a removed account is never used again.
  const int id = std::stoi(_database.Run("INSERT INTO accounts (record) VALUES ('{}') RETURNING id").at(0));
  // The row holds only an empty object so far. As the id has no saved text, Save is bound to write
  // the real record over it.
  Touch(id);
  return _accounts[id] = {.Id = id, .CreatedAt = Now()};
}

void Store::Remove(int id) {
  Touch(id);
  // Subscribers run before the erasure and can still find the account and edit others in the same
  // transaction.
  Removing.Raise(_accounts.at(id));
  _database.Run("DELETE FROM accounts WHERE id = ?", {id});
  SetAvatar(id, std::nullopt);
  _accounts.erase(id);
}

std::optional<std::pair<int, std::string>> Store::Receipt(const std::string& hash) {
  const std::vector<std::string> account = _database.Run("SELECT account FROM receipts WHERE hash = ?", {hash});
  if (account.empty()) return std::nullopt;
  return std::pair(std::stoi(account.front()),
                   _database.Run("SELECT token FROM receipts WHERE hash = ?", {hash}).at(0));
}

void Store::KeepReceipt(const std::string& hash, int id, const std::string& token) {
  // A hash that is kept already gets the new account and token in place of the old ones.
  _database.Run("INSERT OR REPLACE INTO receipts VALUES (?, ?, ?)", {hash, id, token});
}

std::optional<std::string> Store::Avatar(int id) {
  std::vector<std::string> rows = _database.Run("SELECT image FROM avatars WHERE id = ?", {id});
  return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<int> Store::AvatarOwners() {
  std::vector<int> owners;
  for (const std::string& id : _database.Run("SELECT id FROM avatars ORDER BY id")) owners.push_back(std::stoi(id));
  return owners;
}

void Store::SetAvatar(int id, const std::optional<std::string>& image) {
  // Deleting first makes one path serve for a new picture, a replacement and, with no image, a
  // removal.
  _database.Run("DELETE FROM avatars WHERE id = ?", {id});
  if (image) _database.Run("INSERT INTO avatars VALUES (?, ?)", {id, *image});
}

}  // namespace Plumtide::Server
