import Plumtide.Kit

// The help desk's conversation with support, over everything the game shows.
ScreenCanvas {
    View { type: "HelpDeskConversationView"; property Item close: frame.closeButton }

    TapBlocker {
        objectName: "helpDesk"

        Sorted { layer: "Foreground" }
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.6 }

        PopUpFrame {
            id: frame

            // As large as a device's help desk draws its screens, so that no window of the game peeks out around it.
            anchors.centerIn: parent
            width: Math.min(parent.width - 160, 1440)
            height: Math.min(parent.height - 120, 960)
            titleKey: "helpdesk_chat_title"

            Well {
                id: well

                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: compose.top; margins: 36 }
                color: Theme.white

                ScrollView {
                    id: scroll

                    objectName: "scroll"
                    anchors { fill: parent; margins: 24 }

                    Column {
                        id: lines

                        width: scroll.width
                        spacing: 18
                    }
                }
                BodyText {
                    id: empty

                    anchors { fill: parent; margins: 60 }
                    wrap: true
                    align: Qt.AlignCenter
                    color: Theme.disabled
                    textKey: "helpdesk_chat_empty"
                }
            }
            Row {
                id: compose

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36 }
                spacing: 24

                TextBox {
                    id: message

                    objectName: "message"
                    width: parent.width - send.width - parent.spacing
                    maximumLength: 500
                    placeholderKey: "helpdesk_chat_placeholder"
                }
                SlabButton { id: send; objectName: "send"; width: 300; color: Theme.go; icon: "mail"; textKey: "helpdesk_chat_send" }
            }
        }
    }
}
