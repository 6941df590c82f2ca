import Plumtide.Kit

// Asks before every reward of the inbox is claimed at once. Its icon, text and button stand in a column that the
// frame grows around, as in the game's other dialogs, so that a longer text pushes the button down.
PopUpWindow {
    objectName: "claimAllDialog"

    View { type: "ClaimAllWindowView"; property Item closeWindowButton: frame.closeButton; property bool closeOnClickOutside: true }

    PopUpFrame {
        id: frame
        anchors.centerIn: parent
        width: 900
        height: Math.max(column.height + 220, 400)
        titleKey: "mailbox_claimall_title"

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 120
            spacing: 36

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "gift"; width: 110 }
            BodyText {
                objectName: "message"
                width: parent.width
                height: implicitHeight
                wrap: true
                align: Qt.AlignHCenter | Qt.AlignVCenter
                textKey: "mailbox_claimall_desc"
            }
            SlabButton {
                id: claimButton
                objectName: "claim"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                color: Theme.go
                textKey: "mailbox_claimall_btn"
            }
        }
    }
}
