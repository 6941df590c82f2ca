import Plumtide.Kit

// The onboarding of the town's Market and its trade. Its sequence runs on this view, which has nothing to show: the dialogs, the hand and
// the glow come from the tutorial's own factories.
Item {
    objectName: "OnboardingTown"

    View { type: "TownOnboardingView" }
}
