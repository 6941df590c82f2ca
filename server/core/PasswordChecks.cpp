#include "server/core/PasswordChecks.h"

#include <algorithm>

#include "platform/crypto/Crypto.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Encoding.h"
#include "server/core/Secrets.h"
#include "server/core/Store.h"

namespace Plumtide::Server {
namespace {

constexpr int Threads = 2;
/// A player who mistypes a few times waits for nothing.
constexpr int FreeDoubts = 3;
constexpr Seconds FirstPenalty = 0.5s;
constexpr Seconds LongestPenalty = 15s;
/// A try that would wait longer is refused at once, so that a flood of them holds nothing. A client gives up on a
/// call after 30 seconds of silence.
constexpr Seconds LongestWait = 20s;
constexpr Seconds Memory = 15min;
/// How long a stretch counts against its account when the threads choose whose turn it is.
constexpr auto ServiceMemory = std::chrono::minutes(1);
/// The lane of the accounts that a new password is stretched for before they exist.
constexpr int NewAccounts = -1;

Seconds PenaltyFor(int doubts) {
  if (doubts < FreeDoubts) return 0s;
  return std::min(LongestPenalty, FirstPenalty * (1 << std::min(doubts - FreeDoubts, 10)));
}

}  // namespace

PasswordChecks::PasswordChecks() : _saltOfNoPassword(Secrets::NewSalt()), _stretches(Threads) {}

PasswordChecks::~PasswordChecks() = default;

Seconds PasswordChecks::WaitFor(int accountId) const {
  const auto record = _records.find(accountId);
  return record == _records.end() ? 0s : std::max(Seconds(0), record->second.FreeAt - Time::Unscaled());
}

Task<bool> PasswordChecks::Check(int accountId, std::string secret) {
  // A name that nobody holds is refused only after a stretch, as a wrong password is, so that how soon the answer
  // comes does not tell whether an account exists. Such tries share one record, so that a flood of them waits.
  if (_store->Find(accountId) == nullptr) accountId = 0;
  const std::pair<int, std::string> key{accountId, Secrets::Hash(secret)};
  if (const auto underWay = _underWay.find(key); underWay != _underWay.end()) {
    const Task<bool> answer = underWay->second.GetTask();
    co_return co_await answer;
  }
  const TaskCompletionSource<bool> answer;
  _underWay.emplace(key, answer);
  bool accepted = false;
  try {
    accepted = co_await Verify(accountId, std::move(secret));
  } catch (...) {
    _underWay.erase(key);
    answer.TrySetException(std::current_exception());
    throw;
  }
  _underWay.erase(key);
  answer.TrySetResult(accepted);
  co_return accepted;
}

Task<bool> PasswordChecks::Verify(int accountId, std::string secret) {
  Forget();
  // Each try takes its turn after those of the same account, and is spaced from them by a penalty that grows with
  // the doubts about them. Those of other accounts only queue for the threads that stretch.
  Record& record = _records[accountId];
  const Seconds start = std::max(Time::Unscaled(), record.FreeAt);
  if (start - Time::Unscaled() > LongestWait) co_return false;
  record.FreeAt = start + PenaltyFor(++record.Doubts);
  if (start > Time::Unscaled()) co_await DelayUnscaled(start - Time::Unscaled());

  bool accepted = false;
  const Account* account = _store->Find(accountId);
  if (account != nullptr && Secrets::IsDeviceKey(account->Secrets, secret)) {
    accepted = true;
  } else {
    const bool hasPassword = account != nullptr && !account->Secrets.PasswordHash.empty();
    const std::string salt = hasPassword ? account->Secrets.PasswordSalt : _saltOfNoPassword;
    const std::string stretched = co_await Stretch(accountId, secret, salt);
    // The account may have changed meanwhile, or gone.
    account = hasPassword ? _store->Find(accountId) : nullptr;
    accepted = account != nullptr && account->Secrets.PasswordSalt == salt &&
               Crypto::EqualsInConstantTime(AsBytes(stretched), AsBytes(account->Secrets.PasswordHash));
  }

  // The record may have been forgotten meanwhile.
  Record& after = _records[accountId];
  if (accepted) {
    after = {.FreeAt = after.FreeAt};
  } else {
    after.LastFailure = Time::Unscaled();
  }
  co_return accepted;
}

Task<std::pair<std::string, std::string>> PasswordChecks::StretchNew(int accountId, std::string password) {
  std::string salt = Secrets::NewSalt();
  std::string hash = co_await Stretch(accountId != 0 ? accountId : NewAccounts, std::move(password), salt);
  co_return std::pair(std::move(salt), std::move(hash));
}

void PasswordChecks::Forget() {
  const Seconds now = Time::Unscaled();
  std::erase_if(_records, [&](const auto& entry) {
    return entry.second.FreeAt < now && entry.second.LastFailure + Memory < now;
  });
}

Task<std::string> PasswordChecks::Stretch(int lane, std::string secret, std::string salt) {
  return _stretches.Do<std::string>(
      [secret = std::move(secret), salt = std::move(salt)] { return Secrets::Stretch(secret, salt); }, lane);
}

void PasswordChecks::Lanes::Push(std::function<void()> job, int lane) {
  _lanes[lane].Waiting.push_back({++_arrivals, std::move(job)});
  ++_waiting;
}

std::function<void()> PasswordChecks::Lanes::Take() {
  const Clock::time_point now = Clock::now();
  Lane* next = nullptr;
  for (auto entry = _lanes.begin(); entry != _lanes.end();) {
    Lane& lane = entry->second;
    while (!lane.Begun.empty() && lane.Begun.front() + ServiceMemory < now) lane.Begun.pop_front();
    if (lane.Waiting.empty()) {
      entry = lane.Begun.empty() ? _lanes.erase(entry) : std::next(entry);
      continue;
    }
    const auto goesFirst = [&] {
      const std::uint64_t arrival = lane.Waiting.front().Arrival;
      const std::uint64_t other = next->Waiting.front().Arrival;
      return _takesLatest ? arrival > other : arrival < other;
    };
    if (next == nullptr || lane.Begun.size() < next->Begun.size() ||
        (lane.Begun.size() == next->Begun.size() && goesFirst()))
      next = &lane;
    ++entry;
  }
  _takesLatest = !_takesLatest;
  next->Begun.push_back(now);
  std::function<void()> job = std::move(next->Waiting.front().Run);
  next->Waiting.pop_front();
  --_waiting;
  return job;
}

}  // namespace Plumtide::Server
