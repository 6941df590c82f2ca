/*
 * Defines two district onboardings as constant data plus shared templates, so that a district is
 * described once and its presenter and trigger checker both read the same constant. The checker
 * decides which section to watch and starts the presenter with the district's view name; the
 * presenter then plays the sequence. The predecessor ids chain them: town, then Plaza, then Main
 * Street.
 */
#pragma once

// The Plaza's and Main Street's onboardings, one after the other once the town's is done: each leads the player to
// its district's lock when the district can be opened.

#include <array>
#include <string_view>

#include "tutorial/onboarding/SectionOnboardingPresenter.h"

namespace Plumtide::Scenes::Onboarding {

/// What tells one district's onboarding from the other's.
struct DistrictOnboarding {
  // The id under which completion is recorded, and which a following district names as its
  // PredecessorId.
  std::int32_t EventId;
  /// The onboarding that comes first.
  std::int32_t PredecessorId;
  // Compared with the section type of the world map's views as well as looked up in the clubhouse
  // model, so it must match both.
  int OnboardingSection;
  /// The district that it leads on to, which must be there too.
  int InstantUnlockSection;
  // Appended to the onboarding view folder when the view is created.
  std::string_view ViewName;
  // Played in order: before the camera moves, at the lock, and after a successful unlock. The
  // sequence reads indices 0 to 2, so all three must be filled.
  std::array<std::string_view, 3> Dialogs;
  // Logged when the matching section is absent from the model, just before the sequence ends.
  std::string_view SectionMissing;
  std::string_view InstantUnlockSectionMissing;
};

// Used as a template argument by reference, which needs an object with static storage. Being
// inline, it is one object across all files, so the templates built on it are the same types
// everywhere.
inline constexpr DistrictOnboarding Plaza{
    .EventId = OnboardingEventIds::PlazaID,
    .PredecessorId = OnboardingEventIds::TownID,
    .OnboardingSection = 200,
    .InstantUnlockSection = 201,
    .ViewName = "OnboardingPlaza",
    .Dialogs = {"OnboardingPlaza_1", "OnboardingPlaza_2", "OnboardingPlaza_3"},
    .SectionMissing = "Plaza section is not defined in config, onboarding stopping",
    .InstantUnlockSectionMissing = "Mansion section is not defined in config, onboarding stopping",
};

// Waits on Plaza's id, not the town's, which keeps the two districts from running in the wrong
// order.
inline constexpr DistrictOnboarding MainStreet{
    .EventId = OnboardingEventIds::MainStreetID,
    .PredecessorId = OnboardingEventIds::PlazaID,
    .OnboardingSection = 300,
    .InstantUnlockSection = 301,
    .ViewName = "OnboardingMainStreet",
    .Dialogs = {"OnboardingMainStreet_1", "OnboardingMainStreet_2", "OnboardingMainStreet_3"},
    .SectionMissing = "Main Street section is not defined in config, onboarding stopping",
    .InstantUnlockSectionMissing = "Pet Hotel section is not defined in config, onboarding stopping",
};

// The base depends on template parameters, so its members must be reached through this-> in
// PlaySequence.
template <class TView, class TModel, const DistrictOnboarding& District>
class DistrictOnboardingPresenter : public SectionOnboardingPresenter<TView, TModel> {
 public:
  using SectionOnboardingPresenter<TView, TModel>::SectionOnboardingPresenter;

 private:
  Routine PlaySequence() override;
};

// Empty, but a distinct type per district, which lets each view be registered and found on its
// own.
class PlazaOnboardingModel final : public Scenes::FTUE::OnboardingControllerModel {};
class PlazaOnboardingView final : public Scenes::FTUE::OnboardingControllerView<PlazaOnboardingModel> {};
class PlazaOnboardingPresenter final
    : public DistrictOnboardingPresenter<PlazaOnboardingView, PlazaOnboardingModel, Plaza> {
 public:
  using DistrictOnboardingPresenter::DistrictOnboardingPresenter;
};

class MainStreetOnboardingModel final : public Scenes::FTUE::OnboardingControllerModel {};
class MainStreetOnboardingView final : public Scenes::FTUE::OnboardingControllerView<MainStreetOnboardingModel> {};
class MainStreetOnboardingPresenter final
    : public DistrictOnboardingPresenter<MainStreetOnboardingView, MainStreetOnboardingModel, MainStreet> {
 public:
  using DistrictOnboardingPresenter::DistrictOnboardingPresenter;
};

// Binds a presenter to its district for the checker. Both arguments must name the same district,
// or the id, section and view would belong to one and the played steps to the other.
template <class TPresenter, const DistrictOnboarding& District>
class DistrictOnboardingTriggerChecker : public SectionOnboardingTriggerChecker {
 public:
  // The manager compares this id with the one asked about to tell whether an onboarding owns it.
  std::int32_t OnboardingEventId() const override { return District.EventId; }

 private:
  int OnboardingSection() const override { return District.OnboardingSection; }
  void StartOnboarding() override { StartSequence<TPresenter>(std::string(District.ViewName), true); }
};

class PlazaOnboardingTriggerChecker final : public DistrictOnboardingTriggerChecker<PlazaOnboardingPresenter, Plaza> {};
class MainStreetOnboardingTriggerChecker final
    : public DistrictOnboardingTriggerChecker<MainStreetOnboardingPresenter, MainStreet> {};

}  // namespace Plumtide::Scenes::Onboarding
