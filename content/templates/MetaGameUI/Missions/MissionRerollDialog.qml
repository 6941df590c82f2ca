import Plumtide.Kit

// Asks whether to swap a mission for a new one, and what that costs.
PopUpWindow {
    View {
        type: "PTDGiveUpPopupView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: true
        property Item confirmButton: confirm
        property Item priceContainerObject: price
        property Item reactiveCostView: cost
    }

    PopUpFrame {
        id: frame

        objectName: "rerollDialog"
        anchors.centerIn: parent
        width: 860
        height: 560
        titleKey: "missions_reroll_title"

        BodyText { anchors { left: parent.left; right: parent.right; top: parent.top; margins: 50; topMargin: 30 } height: 110; size: 34; wrap: true; color: Theme.ink; textKey: "missions_reroll_text" }
        Well {
            id: price

            objectName: "rerollPrice"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
            width: 360
            height: 100
            radius: 34

            Item {
                id: cost
                anchors.fill: parent
                // As on every other price: what the player lacks in red, what they hold enough of in green.
                View {
                    type: "ReactiveCostView"
                    property Item currencyImage: costImage
                    property Item currencyAmount: costAmount
                    property color redColor: Theme.danger
                    property color greenColor: Theme.go
                }
                Picture { id: costImage; x: 30; y: 14; width: 72; height: 72 }
                BodyText { id: costAmount; objectName: "cost"; x: 116; width: 220; height: 100; size: 40; align: Qt.AlignLeft | Qt.AlignVCenter }
            }
        }
        SlabButton { id: confirm; objectName: "confirmReroll"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 } width: 380; height: 112; color: Theme.go; textKey: "missions_reroll_confirm"; textSize: 44 }
    }
}
