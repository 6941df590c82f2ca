import Plumtide.Kit

// What the player has just bought: the bundle's name and picture over what it held.
PopUpWindow {
    objectName: "shopRewards"

    View { type: "PtdShopRewardOverviewWindowView"; property Item backKeyButton: closeButton }

    PopUpFrame {
        anchors.centerIn: parent
        width: Math.max(1000, itemContainer.width + 160)
        height: Math.max(itemContainer.height, 260) + 560
        titleKey: "shop_rewards_title"
        closable: false

        Picture {
            id: itemImage
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            width: 200
            height: 200
            source: "Icons/gift"
        }
        Heading {
            id: titleText

            objectName: "bundleName"
            anchors { left: parent.left; right: parent.right; top: itemImage.bottom; margins: 20; topMargin: 0 }
            height: 64
            size: 48
            color: Theme.plum
            outlineColor: Theme.cream
        }
        Grid {
            id: itemContainer
            anchors { horizontalCenter: parent.horizontalCenter; top: titleText.bottom; topMargin: 16 }
            columns: 5
            spacing: 24
        }
        SlabButton {
            id: closeButton
            objectName: "close"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            color: Theme.go
            textKey: "shop_rewards_close"
        }
    }
}
