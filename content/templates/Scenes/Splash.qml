import Plumtide.Kit

ScreenCanvas {
    objectName: "splash"

    View { type: "Splash::SplashScreenInstaller" }

    TitleArt {}
    Heading {
        id: version

        objectName: "version"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        size: 28

        View { type: "VersionShower"; property Item text: version }
    }
}
