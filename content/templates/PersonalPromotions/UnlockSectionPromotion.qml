import Plumtide.Kit

// An offer for a room that the player has just opened: the materials to furnish it.
PopUpWindow {
    objectName: "promotion"

    View {
        type: "UnlockSectionPersonalPromotionView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: false
        property Item buyButton: footer.buyButton
        property Item priceText: footer.priceText
        property Item lifetimeText: footer.lifetimeText
        property var currencyComponents: [first, second, third]
    }

    PopUpFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 50 }
        width: 1000
        height: 760
        titleKey: "personalpromotion_section_title"

        BodyText {
            id: description
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30 }
            height: 60
            size: 34
            textKey: "personalpromotion_section_desc"
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: description.bottom; topMargin: 10 }
            spacing: 24

            component Material: Well {
                width: 200
                height: 200
                color: Theme.creamBed

                View { type: "CurrencyComponentView"; property Item currencyImage: image; property Item currencyAmount: amount }
                Picture { id: image; anchors { fill: parent; margins: 26; bottomMargin: 70 } }
                Heading { id: amount; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 } size: 44 }
            }
            Material { id: first }
            Material { id: second }
            Material { id: third }
        }
        PromotionFooter {
            id: footer
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        }
    }
}
