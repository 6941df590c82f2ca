import Plumtide.Kit

Toast {
    id: toast

    objectName: "errorToast"

    View { type: "ErrorToastView"; property Item toastButton: toast.button }

    Icon { x: 22; y: 26; name: "warning"; width: 88 }
    BodyText {
        id: toastText

        anchors { fill: parent; margins: 16; leftMargin: 124; bottomMargin: 24 }
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 32
        wrap: true
    }
}
