import Plumtide.Kit

// The tutorial's first scene: the opening film, which a double tap anywhere skips.
ScreenCanvas {
    objectName: "introCinematicScene"

    View { type: "FTUE::IntroCinematic::IntroCinematicInstaller"; property Item view: screen; property Item videoCamera: player }

    Item {
        id: screen
        objectName: "introScreen"
        anchors.fill: parent

        View { type: "FTUE::IntroCinematic::IntroCinematicView"; property Item videoPlayer: player; property Item background: background }

        Item {
            id: player
            anchors.fill: parent

            View { type: "VideoPlayer"; property string clip: "CommonUI/FTUE/IntroFilm"; property string soundtrack: "Audio/Configs/Intro/Music/sfx_music_intro" }
        }
        Button { id: background; objectName: "introBackground"; anchors.fill: parent }
        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            textKey: "intro_skip_hint"
            size: 28
            opacity: 0.7
        }
    }
}
