import Plumtide.Kit

// One line of text to change: the field, then send or cancel.
PopUpWindow {
    objectName: "editField"

    View {
        type: "EditFieldDialogView"
        property Item titleText: frame.heading
        property Item placeholderText: inputField.hintLabel
        property Item backKeyButton: cancelButton
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        height: 520
        closable: false

        Column {
            anchors.centerIn: parent
            spacing: 44

            TextBox { id: inputField; objectName: "input"; anchors.horizontalCenter: parent.horizontalCenter; width: 760 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                SlabButton { id: sendButton; objectName: "send"; width: 320; color: Theme.go; textKey: "btn_confirm" }
                SlabButton { id: cancelButton; objectName: "cancel"; width: 320; color: Theme.danger; textKey: "btn_cancel" }
            }
        }
    }
}
