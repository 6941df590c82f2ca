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

/// Checks the passwords with which callers sign in. A password is stretched on threads of its own, so that the
/// thread which serves everybody never waits for one, and each account and each caller that keeps failing waits
/// longer for its next try, so that guessing costs the guesser.
class PasswordChecks final : public Object {
 public:
  PasswordChecks();
  ~PasswordChecks() override;

  /// Whether the secret is the account's password or one of its devices' keys, on the main thread and as the account
  /// stands then. Account 0 is one that was not found; the try still counts for the caller.
  Task<bool> Check(int accountId, std::string secret, std::string caller);

  /// How long the next try of this account or caller would wait before it is looked at.
  Seconds WaitFor(int accountId, const std::string& caller) const;

 private:
  struct Record {
    /// The tries that failed, and those under way, which may.
    int Doubts = 0;
    Seconds FreeAt{};
    Seconds LastFailure{};
  };

  static std::string AccountKey(int accountId) { return "account " + std::to_string(accountId); }
  std::vector<Record*> RecordsOf(int accountId, const std::string& caller);
  void Forget();
  Task<std::string> Stretch(std::string secret, std::string salt);
  void Work();

  Inject<Store> _store;
  std::map<std::string, Record> _records;

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _isStopping = false;
  std::vector<std::thread> _workers;
};

}  // namespace Plumtide::Server
