import Plumtide.Kit

// The framework's own re-roll popup: whether to swap a mission for a new one, and its price as a number.
PopUpWindow {
    View {
        type: "GiveUpDailyPopupView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: true
        property Item confirmButton: confirm
        property Item priceContainerObject: price
        property Item giveUpPriceTextField: priceText
    }

    PopUpFrame {
        id: frame

        objectName: "giveUpDailyPopup"
        anchors.centerIn: parent
        width: 860
        height: 560
        titleKey: "missions_reroll_title"

        BodyText { anchors { left: parent.left; right: parent.right; top: parent.top; margins: 50; topMargin: 30 } height: 110; size: 34; wrap: true; color: Theme.ink; textKey: "missions_reroll_text" }
        Well {
            id: price

            objectName: "rerollPrice"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
            width: 300
            height: 100
            radius: 34

            Heading { id: priceText; objectName: "price"; anchors.fill: parent; size: 48 }
        }
        SlabButton { id: confirm; objectName: "confirmReroll"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 } width: 380; height: 112; color: Theme.go; textKey: "missions_reroll_confirm"; textSize: 44 }
    }
}
