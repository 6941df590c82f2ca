import Plumtide.Engine
import Plumtide.Kit

// The inbox: the player's mails, newest first, and what can be done with all of them.
PopUpWindow {
    objectName: "inbox"

    View {
        type: "PTDInboxWindowView"
        property Item closeButton: frame.closeButton
        property Item claimAllButton: claimAll
        property Item deleteAllButton: deleteAll
        property Item mailList: list
        property Item container: rows
        property bool closeOnClickOutside: true
    }

    PopUpFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 60 }
        width: 1600
        height: 900
        titleKey: "mailbox_title"

        Well {
            anchors { fill: parent; margins: 30; bottomMargin: 150 }
        }
        Item {
            id: list
            anchors { fill: parent; margins: 44; bottomMargin: 164 }

            View {
                type: "InboxVirtualList"
                property Item scrollRect: scroll
                property Item contentMaskRect: mask
                property real spacing: 12
            }

            Item {
                id: mask
                anchors.fill: parent
                clip: true

                ScrollView {
                    id: scroll
                    objectName: "scroll"
                    anchors.fill: parent

                    Item { id: rows; objectName: "rows"; width: scroll.width }
                }
            }
            BodyText {
                anchors.centerIn: parent
                visible: rows.children.length === 0
                color: Theme.plum
                textKey: "mailbox_empty"
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            spacing: 40

            SlabButton { id: deleteAll; objectName: "deleteAll"; width: 420; icon: "close"; textKey: "mailbox_deleteall_btn"; color: Theme.danger }
            SlabButton { id: claimAll; objectName: "claimAll"; width: 420; icon: "gift"; textKey: "mailbox_claimall_btn"; color: Theme.go }
        }
    }
}
