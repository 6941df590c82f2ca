/*
 * Holds the signed-in player's state as reactive properties that others read and subscribe to. The
 * getters hand out const references, so changes go through the setters, apart from
 * `LastClaimedLevel`, which is public and written directly. The level has no setter: it is derived
 * from three inputs that arrive separately, in whatever order the server sends them.
 */
#pragma once

#include "framework/core/shared/IUserModel.h"
#include "platform/container/Inject.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PlayerStats.h"

namespace CV::Framework::Profile {

using LevelSegments = OrderedMap<std::int8_t, Nio::Segment>;

/// The signed-in player's identity, balances and level. The profile service writes it; the level follows by itself
/// from the experience and the player's table of levels.
class ProfileServiceModel : public Object, public virtual IUserModel {
 public:
  DESCRIBE_BASES(ProfileServiceModel, IUserModel)
  static constexpr std::int16_t UnknownLevel = -1;

  const ReactiveProperty<std::string>& UserName() const override { return _userName; }
  const ReactiveProperty<int>& UserId() const override { return _userId; }
  const ReactiveProperty<std::string>& Email() const override { return _email; }
  const ReactiveProperty<std::int16_t>& Level() const override { return _level; }
  const ReactiveProperty<int>& AvatarVersion() const override { return _avatarVersion; }
  const ReactiveProperty<std::int64_t>& Rating() const override { return _rating; }
  const ReactiveProperty<std::int64_t>& Balance() const override { return _balance; }
  // In hundredths of a point, as the server sends it.
  const ReactiveProperty<std::int64_t>& Experience() const override { return _experience; }
  const ReactiveProperty<int>& Energy() const override { return _energy; }
  const ReactiveProperty<int>& Gems() const override { return _gems; }
  const ReactiveProperty<int>& Tokens() const override { return _tokens; }
  const ReactiveProperty<int>& EnergyBonusNum() const override { return _energyBonusNum; }
  const ReactiveProperty<int>& EnergyNextRecoveryInSec() const override { return _energyNextRecoveryInSec; }
  const ReactiveProperty<bool>& Vip() const override { return _vip; }
  const ReactiveProperty<bool>& SVip() const override { return _sVip; }
  const ReactiveProperty<bool>& Admin() const override { return _admin; }
  const ReactiveProperty<bool>& Employee() const override { return _employee; }
  const ReactiveProperty<bool>& Guest() const override { return _guest; }
  // Computed anew at each call and not observable; watch the experience to know when to ask again.
  std::int16_t GetLevelProgress() const override;

  /// Whether there are level-up gifts to claim.
  bool IsNewLevel() const { return *LastClaimedLevel != UnknownLevel && *LastClaimedLevel < *_level; }
  /// Null while unknown. They hold until the server sends the tables again.
  const Nio::Segment* FindSegment(std::int8_t id) const { return Find(_levelSegments, id); }
  // Null until both the segment id and a table under that id are there.
  const Nio::Segment* OwnSegment() const { return FindSegment(_levelProgressionSegment); }

  // Replaces all tables at once, which ends the life of pointers from `FindSegment` and
  // `OwnSegment`, and recomputes the level.
  void SetLevelSegments(LevelSegments segments);
  // Recomputes the level too, as the same experience can mean another level in another table.
  void SetLevelProgressionSegment(std::int8_t id);
  /// Ignores those of another player.
  void SetPlayerStats(const PlayerStats& stats);
  // Unlike the stats, these carry no user id, so the caller must check whose they are.
  void SetPlayerAttributes(const PlayerAttributes& attributes);
  // For a guest who registers during the session, without waiting for new attributes from the
  // server.
  void SetIsGuest(bool isGuest) { _guest = isGuest; }
  void SetEnergyBonus(int count) { _energyBonusNum = count; }
  // Restarts the countdown from the server's value, which corrects any drift of the local timer.
  void SetEnergyNextRecoveryInSec(int seconds) { _energyNextRecoveryInSec = seconds; }
  /// Does nothing if it would go below 0.
  void DecreaseNextRecoveryInSec(int seconds);
  void SetUserName(std::string name) { _userName = std::move(name); }
  // Resets nothing else. The service clears what belongs to the previous player before it calls
  // this.
  void SetUserId(int id) { _userId = id; }
  void SetEmail(std::string email) { _email = std::move(email); }
  void SetAvatarVersion(int version) { _avatarVersion = version; }

  /// The highest level whose gift the server knows as claimed.
  ReactiveProperty<std::int16_t> LastClaimedLevel{UnknownLevel};

 private:
  // Must run after each change to the tables, the segment id or the experience.
  void UpdateLevel();

  // Decides how thresholds become a level and a progress, so a game can swap the rule without
  // touching the model.
  Inject<ILevelStrategy> _levelStrategy;
  LevelSegments _levelSegments;
  // Key into `_levelSegments`. Until the server names the player's segment, it points at table 0.
  std::int8_t _levelProgressionSegment = 0;
  ReactiveProperty<std::string> _userName;
  // -1 until the first login, which keeps a record with the default id of 0 from matching.
  ReactiveProperty<int> _userId{-1};
  ReactiveProperty<std::string> _email;
  // Written only by `UpdateLevel`.
  ReactiveProperty<std::int16_t> _level;
  ReactiveProperty<int> _avatarVersion{-1};
  ReactiveProperty<std::int64_t> _rating;
  ReactiveProperty<std::int64_t> _balance;
  ReactiveProperty<std::int64_t> _experience;
  ReactiveProperty<int> _energy;
  ReactiveProperty<int> _gems;
  ReactiveProperty<int> _tokens;
  ReactiveProperty<int> _energyBonusNum;
  // Counted down by the service's timer between messages from the server.
  ReactiveProperty<int> _energyNextRecoveryInSec;
  ReactiveProperty<bool> _vip;
  ReactiveProperty<bool> _sVip;
  ReactiveProperty<bool> _admin;
  ReactiveProperty<bool> _employee;
  // Written by `SetPlayerAttributes` and by `SetIsGuest`; the later call wins.
  ReactiveProperty<bool> _guest;
};

}  // namespace CV::Framework::Profile
