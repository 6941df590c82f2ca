import Plumtide.Engine
import Plumtide.Kit

// The game's name over the town, with a row of bobbing balls and two townspeople to greet the player.
Item {
    id: art

    property bool greeters: true

    anchors.fill: parent

    Backdrop {}
    Logo { id: logo; anchors { centerIn: parent; verticalCenterOffset: -270 } size: 260 }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: 20 }
        spacing: 14

        Repeater {
            model: ["B", "I", "N", "G", "O"]

            Item {
                width: 140
                height: width

                Slab {
                    width: parent.width
                    height: width
                    radius: width / 2
                    color: Theme.columns[index]
                    lip: 0
                    light: 0.4

                    Well { anchors.centerIn: parent; width: 92; height: width; radius: width / 2; color: Theme.cream; outline: 0 }
                    BodyText { anchors.centerIn: parent; text: modelData; size: 68 }

                    SequentialAnimation on y {
                        loops: Animation.Infinite
                        PauseAnimation { duration: 110 * index }
                        NumberAnimation { to: -26; duration: 260; easing.type: Easing.OutQuad }
                        NumberAnimation { to: 0; duration: 260; easing.type: Easing.InQuad }
                        PauseAnimation { duration: 1200 - 110 * index }
                    }
                }
            }
        }
    }
    Picture {
        visible: art.greeters
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -720; bottom: parent.bottom; bottomMargin: -230 }
        source: "NPC/Characters/Poses/npcpose_devade_formal_thumbsup"
        width: 600
        height: 850
    }
    Picture {
        visible: art.greeters
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 665; bottom: parent.bottom; bottomMargin: -230 }
        source: "NPC/Characters/Poses/npcpose_cookie"
        width: 600
        height: 850
    }
}
