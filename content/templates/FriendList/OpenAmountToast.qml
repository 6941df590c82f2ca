import Plumtide.Kit

// Over the friend list, whose corner holds its close button, the toast comes down over the list's title.
Toast {
    id: toast

    anchorMin: Qt.point(0.5, 1)
    anchors { right: undefined; horizontalCenter: parent.horizontalCenter; topMargin: 20 }

    objectName: "giftsOpenedToast"

    View { type: "GiftsOpenedToastView"; property Item toastButton: toast.button; property Item localizedText: text }

    Icon { x: 22; y: 26; name: "gift"; width: 88 }
    BodyText {
        id: text
        objectName: "text"

        anchors { fill: parent; margins: 16; leftMargin: 124; bottomMargin: 24 }
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 32
        wrap: true

        View { type: "LocalizedText"; property string localizedKey: "lbl_friend_gifts_opened_toast" }
    }
}
