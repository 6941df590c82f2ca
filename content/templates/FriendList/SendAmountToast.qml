import Plumtide.Kit

Toast {
    id: toast

    objectName: "giftsSentToast"

    View { type: "GiftsSentToastView"; property Item toastButton: toast.button; property Item localizedText: text }

    Icon { x: 22; y: 26; name: "heart"; width: 88 }
    BodyText {
        id: text
        objectName: "text"

        anchors { fill: parent; margins: 16; leftMargin: 124; bottomMargin: 24 }
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 32
        wrap: true

        View { type: "LocalizedText"; property string localizedKey: "lbl_friend_gifts_sent_toast" }
    }
}
