#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>

#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"
#include "server/core/WorkQueue.h"

namespace Plumtide::Server {

class Store;

/// Checks the passwords with which callers sign in, and stretches new ones. A password is stretched on threads of its
/// own, so that the thread which serves everybody never waits for one. Each account whose password keeps failing
/// waits longer for its next try, so that guessing costs the guesser. The tries are told apart by their account
/// alone: every caller comes from this machine, and would otherwise slow down all the others.
///
/// A try that gives the same secret for the same account as one under way waits for that one's answer, and counts as no
/// try of its own: a player whose games sign in on many connections at once is let in on each, and a guesser who sends
/// one guess many times has made one guess.
///
/// The threads take turns between accounts, not between tries: the account that has had the fewest stretches of late
/// goes first, so that a player whose right password comes in the middle of a crowd of strangers' tries waits for a
/// few of them, and not for all.
class PasswordChecks final : public Object {
 public:
  PasswordChecks();
  ~PasswordChecks() override;

  /// Whether the secret is the account's password or one of its devices' keys, on the main thread and as the account
  /// stands then. Account 0 is one that was not found, which is never accepted, though it takes as long to refuse.
  Task<bool> Check(int accountId, std::string secret);
  /// A new salt, and the password stretched with it, for the account whose password it becomes: 0 for an account that
  /// does not exist yet.
  Task<std::pair<std::string, std::string>> StretchNew(int accountId, std::string password);

  /// How long the next try of this account would wait before it is looked at.
  Seconds WaitFor(int accountId) const;

 private:
  struct Record {
    /// The tries that failed, and those under way, which may.
    int Doubts = 0;
    Seconds FreeAt{};
    Seconds LastFailure{};
  };

  using Clock = std::chrono::steady_clock;

  /// The stretches that wait, in a lane for each account, or for those that do not exist yet, which share one.
  class Lanes {
   public:
    void Push(std::function<void()> job, int lane);
    bool IsEmpty() const { return _waiting == 0; }
    /// The next stretch to run, taken from its lane.
    std::function<void()> Take();

   private:
    struct Lane {
      struct Job {
        /// Counts the stretches asked for, in the order that they came.
        std::uint64_t Arrival = 0;
        std::function<void()> Run;
      };
      std::deque<Job> Waiting;
      /// When its latest stretches began, for as long as they count against it.
      std::deque<Clock::time_point> Begun;
    };

    /// By account; new accounts have one of their own.
    std::map<int, Lane> _lanes;
    std::size_t _waiting = 0;
    std::uint64_t _arrivals = 0;
    /// Of the lanes that have had as few stretches as each other, the turns go to the one that has waited longest and
    /// the one that came last by turns, so that a crowd that came at once holds up neither those before it nor those
    /// after it for long.
    bool _takesLatest = false;
  };

  /// Check's work for one try that is not the same as one under way.
  Task<bool> Verify(int accountId, std::string secret);
  void Forget();
  Task<std::string> Stretch(int lane, std::string secret, std::string salt);

  Inject<Store> _store;
  /// What a secret is stretched with where there is no password to compare it with.
  std::string _saltOfNoPassword;
  /// By account.
  std::map<int, Record> _records;
  /// The tries whose answer is awaited, by account and the hash of their secret.
  std::map<std::pair<int, std::string>, TaskCompletionSource<bool>> _underWay;

  WorkQueue<Lanes> _stretches;
};

}  // namespace Plumtide::Server
