import Plumtide.Kit

// The parent of a scene's windows. Until a scene sets its match, all of the reference area shows.
ScreenCanvas {
    // Hears the sounds of the UI, unless a world's camera takes over.
    View { type: "Platform::Listener"; widget: true }
}
