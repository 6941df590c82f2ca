/*
 * Keeps the player's model in step with the game server and the web API. Each message handler
 * writes to the model, which recomputes the level itself. A change of the level or of the last
 * claimed level leads to `CheckNewLevel`, which gathers the unclaimed gifts into a
 * `LevelUpSignal`. Claiming then sends a request and repeats it until the server has caught up.
 * The login must come first, since later messages are matched against the user id it sets.
 */
#include "profile/player/ProfileService.h"

#include "accounts/messages/LoginMessages.h"
#include "accounts/users/UsersSignals.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/core/logging/CVLog.h"
#include "net/rest/WebAuthInfo.h"
#include "platform/core/ScheduledCall.h"
#include "platform/text/Numbers.h"
#include "profile/player/ProfileMessages.h"
#include "profile/player/ProfileServiceModel.h"
#include "shop/catalog/IShopModel.h"

using CV::Framework::Login::PlatformClient::Messages::Sync::LoadedSync;
using CV::Framework::Login::PlatformClient::Messages::Sync::LoginOkSync;

namespace CV::Framework::Profile {
namespace {

// Both the timer's period and the amount it takes off, so the countdown stays in real seconds.
constexpr int TickSeconds = 1;

// Adds up rewards of the same currency: items of 50 and 30 become one entry of 80. The currency is
// the item's external id narrowed to 16 bits.
void AddReward(std::vector<LevelUpRewardData>& rewards, const Shop::Data::Entities::Item& item) {
  const std::int64_t currency = static_cast<std::int16_t>(item.ExternalItemId);
  const auto known = std::ranges::find(rewards, currency, &LevelUpRewardData::Currency);
  if (known == rewards.end()) return rewards.push_back({currency, item.Amount});
  known->Amount += item.Amount;
}

}  // namespace

void ProfileService::Initialize() {
  ListenToGameServer();
  ListenToWebApi();
  // The level and the last claimed level arrive in separate messages in no fixed order, so a
  // change of either one runs the check.
  SubscribeToAll({_listening, [this] { CheckNewLevel(); }}, Model->Level(), Model->LastClaimedLevel);
  Every(Seconds(TickSeconds), {_listening, [this] { Model->DecreaseNextRecoveryInSec(TickSeconds); }});
}

void ProfileService::ListenToGameServer() {
  MessageSubscriber->Subscribe(_listening, [this](const LoginOkSync& sync) { OnLogin(sync.UserId, sync.Name); });
  MessageSubscriber->Subscribe(_listening, this, &ProfileService::OnAddPlayerSync);
  MessageSubscriber->Subscribe(_listening, this, &ProfileService::OnLpsDataSync);
  // The last claimed level comes with the statistics, so without this request it would stay
  // unknown and no level-up would be announced.
  MessageSubscriber->Subscribe<LoadedSync>(
      _listening, [this] { MessageSender->Send(StatisticsLoadNotify{.UserId = *Model->UserId()}); });
  MessageSubscriber->Subscribe(_listening, this, &ProfileService::OnStatisticsSync);
  MessageSubscriber->Subscribe(_listening, this, &ProfileService::OnLevelUpGiftClaimedSync);
  MessageSubscriber->Subscribe(_listening, this, &ProfileService::OnUpdatePlayerRatingSync);
}

void ProfileService::ListenToWebApi() {
  _signalSubscriber->Subscribe(_listening, [this](const Login::Rest::Response::RegisterGuestUserResponse& response) {
    if (response.Success) Model->SetIsGuest(false);
  });
  _signalSubscriber->Subscribe(_listening, [this](const Users::Rest::Response::UserInfoResponse& response) {
    // Compared with the web login's id, not with the model's.
    const bool isOwn = response.Success && response.UserInfo && response.UserInfo->UserId == _webAuthInfo->UserId;
    if (isOwn) Model->SetEmail(response.UserInfo->Email);
  });
}

void ProfileService::OnLogin(int userId, std::string name) {
  // Another player signs in: forget the previous one's claims and address. With the level unknown,
  // `IsNewLevel` stays false until the new player's statistics arrive. A repeated login of the
  // same player keeps them.
  if (userId != *Model->UserId()) {
    _cachedClaimedLevel = 0;
    Model->LastClaimedLevel = ProfileServiceModel::UnknownLevel;
    Model->SetEmail("");
  }
  Model->SetUserId(userId);
  Model->SetUserName(std::move(name));
}

void ProfileService::OnAddPlayerSync(const AddPlayerSync& sync) {
  if (sync.UserId != *Model->UserId()) return;
  // The model drops stats whose id isn't its own, and recomputes the level after both this call
  // and the next.
  Model->SetLevelProgressionSegment(sync.LevelProgressionSegment);
  Model->SetPlayerStats(sync.PlayerStats);
  Model->SetPlayerAttributes(sync.PlayerAttributes);
  Model->SetAvatarVersion(sync.AvatarVersion);
}

void ProfileService::OnLpsDataSync(const LpsDataSync& sync) { Model->SetLevelSegments(sync.Segments); }

void ProfileService::OnStatisticsSync(const StatisticsSync& sync) {
  if (sync.UserId != *Model->UserId()) return;
  const std::string* text = Find(sync.Stats, Nio::Protocol::STAT_LAST_CLAIMED_LEVEL);
  const auto level = text != nullptr ? TryParse<std::int16_t>(*text) : std::nullopt;
  // A missing entry is treated like an unreadable one: logged, with the last claimed level left as
  // it was.
  if (!level) return LogUnreadableStatistics();
  Model->LastClaimedLevel = *level;
}

void ProfileService::LogUnreadableStatistics() const {
  CVLog::LogError(LogType::Profile, "Statistics for user = {0} couldn't parse", *Model->UserId());
}

void ProfileService::OnUpdatePlayerRatingSync(const UpdatePlayerRatingSync& sync) {
  if (sync.PlayerStats.UserID != *Model->UserId()) return;
  Model->SetPlayerStats(sync.PlayerStats);
  Model->SetEnergyBonus(sync.EnergyBonusNum);
  Model->SetEnergyNextRecoveryInSec(sync.EnergyNextRecoveryInSec);
}

void ProfileService::CheckNewLevel() {
  if (!Model->IsNewLevel()) return;
  LevelUpParameters parameters{.Level = *Model->Level()};
  // Covers every level since the last claim. Claimed 3 and now at 5, the list holds the gifts of 4
  // and 5 together. Levels without a gift are passed over, and the signal goes out even if the
  // list ends up empty.
  for (int level = *Model->LastClaimedLevel + 1; level <= parameters.Level; ++level) {
    const auto gift = GiftOf(level);
    if (!gift) continue;
    for (const auto& item : gift->Items()) AddReward(parameters.RewardDataList, *item);
  }
  _signalSender->Send(LevelUpSignal{.Parameters = std::move(parameters)});
}

// Looks the level up by its number, not its position. Null if the player's table, the level or its
// settings are missing; otherwise whatever the shop finds for the first setting's gift.
std::shared_ptr<Shop::Data::Entities::Bundle> ProfileService::GiftOf(int level) const {
  const Nio::Segment* segment = Model->OwnSegment();
  if (segment == nullptr) return nullptr;
  const auto& levels = Nio::OrEmpty(segment->levels);
  const auto entry = std::ranges::find(levels, level, &Nio::Level::num);
  if (entry == levels.end() || Nio::OrEmpty(entry->settings).empty()) return nullptr;
  return _shopModel->TryGetEntity<Shop::Data::Entities::Bundle>(entry->settings->front().levelUpGift);
}

void ProfileService::ClaimLevelUpGift() {
  // Never lowered here, so a repeated call can't shorten a claim under way.
  _cachedClaimedLevel = std::max(_cachedClaimedLevel, *Model->Level());
  MessageSender->Send(ClaimLevelUpGiftNotify());
}

void ProfileService::OnLevelUpGiftClaimedSync(const LevelUpGiftClaimedSync& sync) {
  // The server isn't there yet, so ask again. Claimed 3 and asked at level 5, an answer of 4 sends
  // another request and an answer of 5 ends it. The model changes only at the end, so the steps
  // between don't announce a level-up again.
  if (sync.ClaimedLevelUpGift < _cachedClaimedLevel) return ClaimLevelUpGift();
  Model->LastClaimedLevel = static_cast<std::int16_t>(sync.ClaimedLevelUpGift);
}

}  // namespace CV::Framework::Profile
