/*
 * Puts the player's model behind a second interface, which hands out level tables and sets the
 * name by forwarding to the inherited model.
 */
#pragma once

#include "profile/player/IPTDProfileModel.h"
#include "profile/player/ProfileServiceModel.h"

namespace Plumtide::Profile {

class PTDProfileModel final : public CV::Framework::Profile::ProfileServiceModel, public IPTDProfileModel {
 public:
  DESCRIBE_BASES(PTDProfileModel, ProfileServiceModel, IPTDProfileModel)

  const Nio::Segment* GetLevelSegment(std::int8_t lpsId) const override { return FindSegment(lpsId); }
  // Points into the model's own tables, so don't keep it across `SetLevelSegments`.
  const Nio::Segment* GetPlayerLevelSegment() const override { return OwnSegment(); }
  void SetUserName(std::string name) override { ProfileServiceModel::SetUserName(std::move(name)); }
};

}  // namespace Plumtide::Profile
