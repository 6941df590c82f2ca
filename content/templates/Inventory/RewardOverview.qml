import Plumtide.Kit

PopUpWindow {
    View { type: "RewardOverviewWindowView" }

    PopUpFrame {
        anchors.centerIn: parent
        width: Math.max(900, itemContainer.width + 160)
        titleKey: "reward_list_title"
        closable: false

        Row {
            id: itemContainer
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
            spacing: 24
        }
        SlabButton {
            id: closeButton
            objectName: "close"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            color: Theme.go
            textKey: "reward_list_close"
        }
    }
}
