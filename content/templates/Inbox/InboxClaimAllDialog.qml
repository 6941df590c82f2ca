import Plumtide.Kit

// Asks before every reward of the inbox is claimed at once.
PopUpWindow {
    objectName: "claimAllDialog"

    View { type: "ClaimAllWindowView"; property Item closeWindowButton: frame.closeButton; property bool closeOnClickOutside: true }

    PopUpFrame {
        id: frame
        anchors.centerIn: parent
        width: 900
        height: 520
        titleKey: "mailbox_claimall_title"

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            name: "gift"
            width: 110
        }
        BodyText {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 60; topMargin: 160 }
            height: 110
            wrap: true
            align: Qt.AlignHCenter | Qt.AlignVCenter
            textKey: "mailbox_claimall_desc"
        }
        SlabButton {
            id: claimButton
            objectName: "claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            width: 360
            color: Theme.go
            textKey: "mailbox_claimall_btn"
        }
    }
}
