import Plumtide.Kit

ScreenCanvas {
    objectName: "game"

    View { type: "GameInstaller" }
}
