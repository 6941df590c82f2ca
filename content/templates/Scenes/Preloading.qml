import Plumtide.Kit

// The picture is the scene's and not its screen's, so that it follows the splash without a gap.
ScreenCanvas {
    View { type: "PTDPreloadingScreenInstaller" }

    TitleArt {}
}
