import Plumtide.Kit

Toast {
    id: toast

    sortingLayer: "Screen"
    sortingOrder: 50
    objectName: "missionExpiredToast"

    View {
        type: "MissionExpiredToastView"
        property Item toastButton: toast.button
        property Item missionImage: missionImage
        property Item currencyComponentView: currency
        property Item npcAvatarRoot: giverRoot
        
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
    Heading { x: 178; y: 12; width: 270; height: 56; size: 32; align: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.danger; outline: 0; drop: 0; textKey: "missions_toast_expired_title" }
    BodyText { x: 178; y: 62; width: 276; height: 80; size: 26; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: true; color: Theme.ink; textKey: "missions_toast_expired_text" }
}
