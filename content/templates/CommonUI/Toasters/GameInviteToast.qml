import Plumtide.Kit

Toast {
    id: toast

    objectName: "inviteToast"
    height: 270

    View { type: "GameInviteToastView"; property Item toastButton: toast.button }

    Well {
        x: 22; y: 20; width: 112; height: 112

        Picture {
            id: avatarImage
            anchors { fill: parent; margins: 4 }
            source: "Avatars/default_user"
            radius: 22
        }
    }
    BodyText {
        id: nameTextField
        objectName: "name"
        x: 150; y: 22; width: parent.width - x - 20; height: 52
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 40
        elide: true
        color: Theme.plum
    }
    BodyText {
        x: 150; y: 74; width: parent.width - x - 20; height: 48
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 30
        textKey: "lbl_game_invite_toast"
    }
    SlabButton {
        id: secondButton
        objectName: "decline"
        x: 22; y: 148; width: 204; height: 92
        color: Theme.danger
        textKey: "btn_game_invite_decline"
    }
    SlabButton {
        id: firstButton
        objectName: "accept"
        x: parent.width - width - 22; y: 148; width: 204; height: 92
        color: Theme.go
        textKey: "btn_game_invite_accept"
    }
}
