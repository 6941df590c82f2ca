import Plumtide.Kit

// The gifts that the player has just claimed from friends.
PopUpWindow {
    objectName: "giftRewards"

    View { type: "PtdRewardOverviewWindowView"; property Item backKeyButton: closeButton }

    PopUpFrame {
        anchors.centerIn: parent
        width: Math.max(900, itemContainer.width + 160)
        height: Math.max(itemContainer.height, 260) + 380
        titleKey: "gift_reward_title"
        closable: false

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            name: "gift"
            width: 80
        }
        Grid {
            id: itemContainer
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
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
