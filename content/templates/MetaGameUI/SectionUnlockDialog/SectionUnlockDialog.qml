import Plumtide.Kit

// Offers to build a section: its price against what the player holds, and the items that wait for it.
PopUpWindow {
    component Cost: Well {
        id: cost

        width: 270
        height: 100

        View {
            type: "ReactiveCostView"
            property Item currencyInfoContainer: cost
            property Item currencyImage: image
            property Item currencyAmount: amount
            // As on every other price: what the player lacks in red, what they hold enough of in green.
            property color redColor: Theme.danger
            property color greenColor: Theme.go
        }

        Picture { id: image; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76 }
        BodyText { id: amount; objectName: "amount"; x: 96; width: 162; height: parent.height; size: 34 }
    }

    objectName: "sectionUnlockDialog"

    View {
        type: "SectionUnlockDialogView"
        property Item closeButton: frame.closeButton
        property bool closeOnClickOutside: true
        property var costViews: [firstCost, secondCost, thirdCost]
        property Item titleText: frame.heading
        property Item buildText: buildButton.label
        property Item noClubItemsText: noClubItemsContainer
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        height: 760
        titleKey: "section_unlock_title"

        BodyText {
            id: descriptionText

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
            width: parent.width - 80
            height: 90
            wrap: true
            textKey: "section_unlock_desc"
        }
        Row {
            id: currencyContainer

            objectName: "costs"
            anchors { horizontalCenter: parent.horizontalCenter; top: descriptionText.bottom; topMargin: 20 }
            spacing: 24

            Cost { id: firstCost; objectName: "cost1" }
            Cost { id: secondCost; objectName: "cost2" }
            Cost { id: thirdCost; objectName: "cost3" }
        }
        Item {
            id: hasClubItemsContainer

            anchors { left: parent.left; right: parent.right; top: currencyContainer.bottom; topMargin: 26; bottom: buildButton.top; bottomMargin: 20 }

            BodyText { id: itemsCaption; width: parent.width; height: 48; size: 30; color: Theme.plum; textKey: "section_unlock_items" }
            Row {
                id: clubItemContainer

                objectName: "items"
                anchors { horizontalCenter: parent.horizontalCenter; top: itemsCaption.bottom; topMargin: 8 }
                spacing: 18
            }
        }
        BodyText {
            id: noClubItemsContainer

            objectName: "noItems"
            anchors { left: parent.left; right: parent.right; top: currencyContainer.bottom; topMargin: 60; margins: 60 }
            height: 100
            wrap: true
            size: 32
            color: Theme.plum
            textKey: "section_unlock_noitems"
        }
        SlabButton {
            id: buildButton

            objectName: "build"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 380
            color: Theme.go
            textKey: "btn_build"
        }
    }
}
