/*
 * Holds the setters that touch several properties or the level. The level depends on the tables,
 * the segment id and the experience, so each setter that changes one of them ends in
 * `UpdateLevel`.
 */
#include "profile/player/ProfileServiceModel.h"

namespace CV::Framework::Profile {

std::int16_t ProfileServiceModel::GetLevelProgress() const {
  return _levelStrategy->GetLevelProgress(OwnSegment(), *_experience);
}

void ProfileServiceModel::SetLevelSegments(LevelSegments segments) {
  _levelSegments = std::move(segments);
  UpdateLevel();
}

void ProfileServiceModel::SetLevelProgressionSegment(std::int8_t id) {
  _levelProgressionSegment = id;
  UpdateLevel();
}

void ProfileServiceModel::SetPlayerStats(const PlayerStats& stats) {
  // Needs `SetUserId` to have run for this player.
  if (stats.UserID != *_userId) return;
  _balance = stats.Balance;
  _energy = stats.Energy;
  _experience = stats.Experience;
  _gems = stats.Gems;
  _rating = stats.Rating;
  _tokens = stats.Tokens;
  // Last, since it reads the experience set above.
  UpdateLevel();
}

void ProfileServiceModel::SetPlayerAttributes(const PlayerAttributes& attributes) {
  _vip = attributes.Vip;
  _sVip = attributes.SVip;
  _admin = attributes.Admin;
  _employee = attributes.Employee;
  _guest = attributes.Guest;
}

void ProfileServiceModel::DecreaseNextRecoveryInSec(int seconds) {
  // With steps of 1, it stops at 0, and a negative value stays as it is.
  if (*_energyNextRecoveryInSec >= seconds) _energyNextRecoveryInSec = *_energyNextRecoveryInSec - seconds;
}

void ProfileServiceModel::UpdateLevel() {
  // Without a table the level keeps its last value instead of falling to 0.
  if (const Nio::Segment* segment = OwnSegment()) _level = _levelStrategy->GetLevel(segment, *_experience);
}

}  // namespace CV::Framework::Profile
