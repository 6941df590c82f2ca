import Plumtide.Kit

// What the registration's gift held.
PopUpWindow {
    objectName: "registrationRewards"

    View { type: "PtdRewardOverviewWindowView"; property Item backKeyButton: closeButton }

    PopUpFrame {
        anchors.centerIn: parent
        width: Math.max(900, itemContainer.width + 160)
        height: Math.max(itemContainer.height, 260) + 380
        titleKey: "lbl_registrationreward_title"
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
