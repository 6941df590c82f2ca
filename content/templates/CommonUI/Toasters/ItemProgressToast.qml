import Plumtide.Kit

Toast {
    id: toast

    sortingLayer: "Screen"
    sortingOrder: 50
    objectName: "itemProgressToast"

    View { type: "ItemProgressToastView"; property Item toastButton: toast.button; property var colorableGraphics: [progressFill] }

    Well {
        x: 18; y: 16; width: 110; height: 110

        Picture { id: itemImage; anchors { fill: parent; margins: 8 } source: "Icons/gift" }
    }
    Picture { id: clubItemLocationIndicator; x: -14; y: -14; width: 56; height: 56; source: "Icons/home" }
    BodyText {
        id: itemNameText

        x: 142; y: 12; width: 304; height: 68
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 30
        wrap: true

        View { type: "LocalizedText"; property string localizedKey: "progress_item_caption" }
    }
    Well {
        id: bar

        x: 142; y: 84; width: 304; height: 42
        color: Theme.night
        radius: height / 2

        Picture { id: progressFill; anchors { fill: parent; margins: 5 } source: "Effects/bar"; mode: Picture.Stretch; tint: Theme.go }
        Heading { id: progressText; objectName: "progress"; anchors.fill: parent; size: 28 }
    }
    Icon {
        id: tick

        objectName: "completed"
        x: 400; y: 66; width: 68
        name: "check"
        scale: 0
        visible: scale > 0
    }
    Tween { id: completedAnimation; target: tick; property: "scale"; from: 0; to: 1; duration: 0.35; ease: "OutBack" }
}
