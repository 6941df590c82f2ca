import Plumtide.Kit

// The town at dusk with the game's name and two townspeople, under the login windows.
ScreenCanvas {
    objectName: "login"

    View { type: "PtdLoginInstaller" }

    Backdrop {}
    Logo { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } size: 150 }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -760; bottom: parent.bottom; bottomMargin: -260 }
        source: "NPC/Characters/Poses/npcpose_devade_formal_thumbsup"
        width: 520
        height: 740
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 760; bottom: parent.bottom; bottomMargin: -260 }
        source: "NPC/Characters/Poses/npcpose_cookie"
        width: 520
        height: 740
    }
}
