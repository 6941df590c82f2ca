#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Server {

class Store;

/// Checks the passwords with which callers sign in, and stretches new ones. A password is stretched on threads of its
/// own, so that the thread which serves everybody never waits for one. Each account whose password keeps failing
/// waits longer for its next try, so that guessing costs the guesser. The tries are told apart by their account
/// alone: every caller comes from this machine, and would otherwise slow down all the others.
class PasswordChecks final : public Object {
 public:
  PasswordChecks();
  ~PasswordChecks() override;

  /// Whether the secret is the account's password or one of its devices' keys, on the main thread and as the account
  /// stands then. Account 0 is one that was not found, which is never accepted, though it takes as long to refuse.
  Task<bool> Check(int accountId, std::string secret);
  /// A new salt, and the password stretched with it.
  Task<std::pair<std::string, std::string>> StretchNew(std::string password);

  /// How long the next try of this account would wait before it is looked at.
  Seconds WaitFor(int accountId) const;

 private:
  struct Record {
    /// The tries that failed, and those under way, which may.
    int Doubts = 0;
    Seconds FreeAt{};
    Seconds LastFailure{};
  };

  void Forget();
  Task<std::string> Stretch(std::string secret, std::string salt);
  void Work();

  Inject<Store> _store;
  /// What a secret is stretched with where there is no password to compare it with.
  std::string _saltOfNoPassword;
  /// By account.
  std::map<int, Record> _records;

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _isStopping = false;
  std::vector<std::thread> _workers;
};

}  // namespace Plumtide::Server
