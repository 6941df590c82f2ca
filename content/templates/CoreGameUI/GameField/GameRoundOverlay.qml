import Plumtide.Kit

Item {
    id: overlay

    objectName: "roundOverlay"
    anchors.fill: parent
    opacity: 0

    Sorted { layer: "Screen"; order: 100 }
    View { type: "GameOverlayComponent"; property var coloredGraphics: [band] }

    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.45 }

    Item {
        id: banner

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 380

        Slab { id: band; anchors { fill: parent; leftMargin: -200; rightMargin: -200 } color: Theme.white; lip: 22; shadow: 20; light: 0 }
        Picture {
            id: npcPoseImage

            anchors { right: parent.horizontalCenter; rightMargin: 350; bottom: parent.bottom; bottomMargin: -150 }
            width: 520
            height: 740
        }
        Column {
            anchors { left: parent.horizontalCenter; leftMargin: -330; verticalCenter: parent.verticalCenter; verticalCenterOffset: -14 }
            width: 1150

            Heading { id: overlayTitle; objectName: "title"; width: parent.width; height: 180; size: 130; color: Theme.gold }
            Heading {
                id: subtitleText

                objectName: "subtitle"
                width: parent.width
                height: 90
                size: 60

                View { type: "LocalizedText"; property string localizedKey: "lbl_roundover_sub_01" }
            }
        }
    }

    StateAnimator {
        id: animator

        Clip {
            name: "Appear"
            Track { target: overlay; property: "opacity"; times: [0, 0.2]; values: [0, 1] }
            Track { target: banner; property: "x"; times: [0, 0.4]; values: [-1400, 0]; ease: "OutBack" }
        }
        Clip {
            name: "Disappear"; trigger: "disappear"
            Track { target: overlay; property: "opacity"; times: [0.15, 0.4]; values: [1, 0] }
            Track { target: banner; property: "x"; times: [0, 0.4]; values: [0, 1400]; ease: "InBack" }
        }
    }
}
