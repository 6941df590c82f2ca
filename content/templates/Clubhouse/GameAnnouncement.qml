import Plumtide.Kit

// News of the game, shown a few times after the clubhouse has loaded.
PopUpWindow {
    objectName: "gameAnnouncement"

    View {
        type: "GameAnnouncementView"
        property Item closeButton: frame.closeButton
        property bool closeOnClickOutside: true
        property Item titleText: frame.heading
    }

    PopUpFrame {
        id: frame

        // Narrow enough that its close button stands clear of the toasts at the right, below the top bar, which come
        // as the clubhouse opens, as it does.
        anchors.centerIn: parent
        width: 860
        height: 700

        Picture {
            id: art

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            width: 300
            height: 300
            source: "NPC/Characters/Poses/npcpose_devade_casual_default"
        }
        BodyText {
            id: descriptionText

            objectName: "description"
            anchors { left: parent.left; right: parent.right; top: art.bottom; bottom: parent.bottom; margins: 40; topMargin: 16 }
            wrap: true
            size: 36
        }
    }
}
