#pragma once

#include "clubhouse/sections/ClubhouseService.h"

namespace Plumtide::Services::Clubhouse {

/// A friend's clubhouse as it was at the start of the visit, in copies of the player's own sections. The scene of a
/// visit binds it: `container.Bind<FriendClubhouseService>(playerData, playerItems)`.
class FriendClubhouseService final : public ClubhouseService {
 public:
  DESCRIBE_BASES(FriendClubhouseService, ClubhouseService)
  /// Game item ids by instance id.
  using PlacedItems = OrderedMap<std::int64_t, std::int64_t>;

  FriendClubhouseService(CV::Framework::Customization::CustomizationPlayerData playerData, PlacedItems playerItems)
      : _playerData(std::move(playerData)), _playerItems(std::move(playerItems)) {}

  void Initialize() override {}
  void Dispose() override {}
  bool IsFriendClubhouse() const override { return true; }
  const IClubhouseServiceModel& Model() const override { return _model; }

 private:
  void OnInjected() override;
  void SetFriendData(PtdSectionEntity& section) const;
  std::shared_ptr<Catalog::Domain::ClubItemEntity> ItemOn(const ItemSpotEntity& spot) const;

  CV::Framework::Customization::CustomizationPlayerData _playerData;
  PlacedItems _playerItems;
  ClubhouseServiceModel _model;
};

}  // namespace Plumtide::Services::Clubhouse
