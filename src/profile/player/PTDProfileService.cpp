/*
 * Fetches the statistics of one player on request and turns their texts into a `UserProfileData`.
 * A request subscribes, sends the notify, waits for the matching answer or the timeout, and then
 * runs the callback once.
 */
#include "profile/player/PTDProfileService.h"

#include "framework/core/logging/PTDLogType.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"
#include "profile/player/ProfileMessages.h"
#include "profile/player/ProfileServiceModel.h"

namespace Plumtide::Profile {
namespace {

using namespace CV::Framework::Profile;

constexpr Seconds StatisticsTimeout = 2s;

}  // namespace

void PTDProfileService::GetUserStatistics(std::int64_t userId,
                                          Callback<void(std::optional<UserProfileData>)> callback) {
  // A negative id is only logged; the callback doesn't run.
  if (userId < 0) return CVLog::LogError(PTDLogType::Profile, "User id < 0");
  FetchStatistics(static_cast<int>(userId), std::move(callback));
}

Task<> PTDProfileService::FetchStatistics(int userId, Callback<void(std::optional<UserProfileData>)> callback) {
  std::optional<UserProfileData> result;
  // Declared after `result`, so the subscription that writes to it ends first.
  const Scope waiting(this);
  // Subscribed before the request goes out, so that no answer can slip by. Answers about other
  // players pass here too, hence the check of the id; the first match wins.
  MessageSubscriber->Subscribe(waiting, [&](const StatisticsSync& sync) {
    if (sync.UserId == userId && !result) result = Read(sync);
  });
  MessageSender->Send(StatisticsLoadNotify{.UserId = userId});

  const Deadline deadline(StatisticsTimeout, TimeKind::Unscaled);
  co_await WaitUntil([&] { return result || deadline.HasPassed(); });
  // Empty after a timeout.
  callback(result);
}

template <class Number>
Number PTDProfileService::NumberOf(const std::string* text) const {
  // A missing statistic counts as 0 without a log entry; a text that doesn't parse is logged and
  // also becomes 0.
  const std::optional<Number> number = text != nullptr ? TryParse<Number>(*text) : 0;
  if (!number) LogUnreadableStatistics();
  return number.value_or(0);
}

// The message brings no segment, so the level of any player is looked up in the signed-in player's
// table. While that table is unknown, the strategy gets null.
UserProfileData PTDProfileService::Read(const StatisticsSync& sync) const {
  using namespace Nio::Protocol;
  const auto value = [&](int key) { return Find(sync.Stats, key); };
  const auto text = [&](int key) { return value(key) != nullptr ? *value(key) : ""; };

  UserProfileData data{
      .UserId = sync.UserId,
      .Level = _levelStrategy->GetLevel(Model->OwnSegment(), NumberOf<std::int64_t>(value(STAT_EXPERIENCE))),
      .CupName = text(STAT_PLUMTIDE_CUP_NAME),
      .AboutMe = text(STAT_PLUMTIDE_ABOUT_ME),
      .BingosWon = NumberOf<int>(value(STAT_PLUMTIDE_GAMES_WON)),
      .BingosCalled = NumberOf<int>(value(STAT_PLUMTIDE_CLAIMED_BINGOS)),
      .ItemsOwned = NumberOf<int>(value(STAT_PLUMTIDE_ITEMS_OWNED)),
      .EstimatedWorth = NumberOf<std::int64_t>(value(STAT_PLUMTIDE_ESTIMATED_WORTH))};
  if (const std::string items = text(STAT_PLUMTIDE_LAST_5_OBTAINED_ITEMS); !items.empty()) {
    // "12,7" becomes 12 and 7. A piece that isn't a number stays in the list as 0.
    for (const std::string& item : Split(items, ',')) data.LastItemsOwned.push_back(NumberOf<int>(&item));
  }
  return data;
}

}  // namespace Plumtide::Profile
