import Plumtide.Kit

// The scene after each round. Its screen comes as a window.
ScreenCanvas {
    objectName: "results"

    View { type: "ResultsInstaller" }

    Backdrop {}
}
