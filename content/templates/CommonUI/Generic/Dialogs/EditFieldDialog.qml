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

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                TextBox { id: inputField; objectName: "input"; width: 760 }
                // For a name: its rules, or the one that the text breaks.
                BodyText { id: ruleText; objectName: "rule"; width: 760; height: 40; size: 28; bold: false; visible: false }
                BodyText { id: brokenRuleText; objectName: "brokenRule"; width: 760; height: 40; size: 28; color: Theme.danger; visible: false }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                SlabButton { id: sendButton; objectName: "send"; width: 320; color: Theme.go; textKey: "btn_confirm" }
                SlabButton { id: cancelButton; objectName: "cancel"; width: 320; color: Theme.action; textKey: "btn_cancel" }
            }
        }
    }
}
