import Plumtide.Kit

PopUpWindow {
    View { type: "PtdRewardOverviewWindowView"; property Item backKeyButton: closeButton }

    PopUpFrame {
        anchors.centerIn: parent
        width: Math.max(900, itemContainer.width + 160)
        height: Math.max(itemContainer.height, 260) + 340
        titleKey: "reward_list_title"
        closable: false

        Grid {
            id: itemContainer
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
            columns: 6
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
