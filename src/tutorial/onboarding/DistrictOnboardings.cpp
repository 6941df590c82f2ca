/*
 * Plays a district's onboarding as one coroutine: it waits its turn, checks that both sections and
 * the section's view exist, then walks the player through unlocking. The district comes in as a
 * template argument, so both onboardings share these steps and differ only in their data. Exits
 * before the last two calls go through EndUnrecorded.
 */
#include "tutorial/onboarding/DistrictOnboardings.h"

#include <algorithm>

#include "clubhouse/world/CustomizableSection.h"
#include "framework/core/logging/PTDLogType.h"
#include "tutorial/onboarding/IOnboardingManager.h"

namespace Plumtide::Scenes::Onboarding {

template <class TView, class TModel, const DistrictOnboarding& District>
Routine DistrictOnboardingPresenter<TView, TModel, District>::PlaySequence() {
  // All three must hold at once: a free world, a HUD view, and the predecessor completed. Main
  // Street thus waits here until Plaza's id counts as completed.
  co_await WaitUntil([this] {
    return this->_worldMapPresenter->IsEventAvailable() && this->HudView() &&
           this->OnboardingManager->CheckOnboardingCompleted(District.PredecessorId);
  });

  const auto& sections = this->_clubHouseService->Model();
  const auto section = sections.FindSection(District.OnboardingSection);
  if (!section) {
    CVLog::LogError(PTDLogType::FTUE, District.SectionMissing);
    co_return this->EndUnrecorded();
  }
  if (!sections.FindSection(District.InstantUnlockSection)) {
    CVLog::LogError(PTDLogType::FTUE, District.InstantUnlockSectionMissing);
    co_return this->EndUnrecorded();
  }
  const auto views = this->_worldMapPresenter->AllSectionViews();
  const auto view = std::ranges::find_if(views, [](const auto& sectionView) {
    return sectionView && sectionView->SectionType() == District.OnboardingSection;
  });
  if (view == views.end()) {
    CVLog::LogWarning(PTDLogType::FTUE, "No view shows section {0}, onboarding stopping", District.OnboardingSection);
    co_return this->EndUnrecorded();
  }

  // A section that is already unlocked skips the dialogs and goes straight to completion.
  if (!*section->IsUnlocked()) {
    // A player who cannot pay would be held in front of the lock: the sequence waits for a sign-in at which they can.
    if (!IsAffordableOrUnlocked(*section)) co_return this->EndUnrecorded();
    this->LockHud();
    co_await this->TriggerDialog(std::string(District.Dialogs[0]));
    const Ref<Node> lock = (*view)->LockTransform();
    // Without a lock node the camera stays put, but the dialogs and the unlock still follow.
    if (lock) co_await this->ZoomAndMoveCamera(10, 2s, lock->Position());
    co_await Delay(0.5s);
    co_await this->TriggerDialog(std::string(District.Dialogs[1]));
    co_await this->UnlockSection(section, lock);
    // The unlock step can return with the section still locked, and then the third dialog and the
    // completion must not follow.
    if (!this->SectionUnlocked) co_return this->EndUnrecorded();
    co_await this->TriggerDialog(std::string(District.Dialogs[2]));
  }
  this->ResetFtueSettings();
  this->CompleteEvent();
}

// PlaySequence is defined in this file alone, so each district needs its instantiation here for
// other files to link.
template class DistrictOnboardingPresenter<PlazaOnboardingView, PlazaOnboardingModel, Plaza>;
template class DistrictOnboardingPresenter<MainStreetOnboardingView, MainStreetOnboardingModel, MainStreet>;

}  // namespace Plumtide::Scenes::Onboarding
