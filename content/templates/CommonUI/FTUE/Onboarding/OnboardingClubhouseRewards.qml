import Plumtide.Kit

// The onboarding of the clubhouse's reward bubbles. Its sequence runs on this view, which has nothing to show: the dialogs, the hand and
// the glow come from the tutorial's own factories.
Item {
    objectName: "OnboardingClubhouseRewards"

    View { type: "ClubhouseRewardsOnboardingView" }
}
