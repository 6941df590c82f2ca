#pragma once

#include <memory>

#include "clubhouse/sections/ClubhouseServiceModel.h"
#include "clubhouse/sections/IClubHouseService.h"

namespace Testing {

/// The player's own clubhouse, or a friend's, with the sections that a test gives its model. It changes nothing on
/// the server: a swap or a removal fails, and a section is never built.
struct FakeClubhouse final : Plumtide::Services::Clubhouse::IClubHouseService {
  using ClubhouseServiceModel = Plumtide::Services::Clubhouse::ClubhouseServiceModel;
  DESCRIBE_BASES(FakeClubhouse, IClubHouseService)

  bool IsFriendClubhouse() const override { return IsFriends; }
  bool IsInitialized() const override { return true; }
  const Plumtide::Services::Clubhouse::IClubhouseServiceModel& Model() const override { return *Sections; }
  Platform::Task<bool> NotifyItemSwapped(
      int, const Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity&) override {
    return Platform::FromResult(false);
  }
  Platform::Task<bool> NotifyItemRemoved(
      int, const Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemEntity&) override {
    return Platform::FromResult(false);
  }
  void BuildSection(const Plumtide::Services::Clubhouse::PtdSectionData&, Platform::Callback<void(bool)>) override {}

  bool IsFriends = false;
  std::shared_ptr<ClubhouseServiceModel> Sections = Platform::Make<ClubhouseServiceModel>();
};

}  // namespace Testing
