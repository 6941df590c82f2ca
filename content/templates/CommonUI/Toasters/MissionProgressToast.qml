import Plumtide.Kit

Toast {
    id: toast

    sortingLayer: "Screen"
    sortingOrder: 50
    objectName: "missionProgressToast"

    View {
        type: "MissionProgressToastView"
        property Item toastButton: toast.button
        property Item missionImage: missionImage
        property Item currencyComponentView: currency
        property Item npcAvatarRoot: giverRoot
        property Item completedAnimation: completedAnimation
        property Item progressSlider: bar
        property Item progressTextField: progressText
    }

    Item {
        anchors.fill: parent

        Well {
            x: 14; y: 14; width: 122; height: 122

            Picture { id: missionImage; anchors { fill: parent; margins: 14 } source: "Icons/star" }
            Item {
                id: currency
                anchors { fill: parent; margins: 14 }
                visible: false
                View { type: "CurrencyComponentView"; property Item currencyImage: currencyImage; property Item currencyAmount: currencyAmount }
                Picture { id: currencyImage; anchors.fill: parent }
                Item { id: currencyAmount; visible: false; Heading { anchors.fill: parent } }
            }
        }
        Item { id: giverRoot; x: 82; y: 74; width: 150; height: 150; scale: 0.5; transformOrigin: Item.TopLeft }
    }
    BodyText { x: 178; y: 12; width: 270; height: 60; size: 28; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: true; color: Theme.ink; textKey: "missions_toast_progress" }
    ProgressBar { id: bar; x: 178; y: 80; width: 270; height: 46; color: Theme.go }
    Heading { id: progressText; objectName: "progress"; anchors.fill: bar; size: 28 }
    Icon { id: tick; objectName: "completed"; x: 404; y: 62; width: 64; name: "check"; scale: 0; visible: scale > 0 }
    Tween { id: completedAnimation; target: tick; property: "scale"; from: 0; to: 1; duration: 0.35; ease: "OutBack" }
}
