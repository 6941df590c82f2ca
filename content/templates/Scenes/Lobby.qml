import Plumtide.Kit

ScreenCanvas {
    objectName: "lobbyScene"

    View { type: "LobbyInstaller" }
}
