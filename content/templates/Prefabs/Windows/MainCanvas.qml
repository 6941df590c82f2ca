import Plumtide.Kit

// The parent of a scene's windows. Until a scene sets its match, all of the reference area shows.
ScreenCanvas {}
