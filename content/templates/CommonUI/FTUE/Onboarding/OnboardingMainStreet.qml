import Plumtide.Kit

// The onboarding of Main Street. Its sequence runs on this view, which has nothing to show: the dialogs, the hand and
// the glow come from the tutorial's own factories.
Item {
    objectName: "OnboardingMainStreet"

    View { type: "MainStreetOnboardingView" }
}
