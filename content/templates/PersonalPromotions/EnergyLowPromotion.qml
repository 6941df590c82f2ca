import Plumtide.Kit

// An offer of energy, for a player who has run low after a round.
PopUpWindow {
    objectName: "promotion"

    View {
        type: "EnergyLowPersonalPromotionView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: false
        property Item buyButton: footer.buyButton
        property Item priceText: footer.priceText
        property Item lifetimeText: footer.lifetimeText
    }

    PopUpFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 50 }
        width: 960
        height: 760
        titleKey: "personalpromotion_title"

        Heading {
            id: nameLocalizedText
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20 }
            height: 56
            size: 40
            color: Theme.plum
            outlineColor: Theme.cream

            View { type: "LocalizedText"; property string localizedKey: "personalpromotion_energy100_title" }
        }
        Picture {
            id: backgroundImage
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -80; top: nameLocalizedText.bottom; topMargin: 10 }
            width: 200
            height: 200
            source: "Currencies/Energy"
        }
        Heading {
            id: amountText
            objectName: "amount"
            anchors { left: backgroundImage.right; verticalCenter: backgroundImage.verticalCenter; leftMargin: 10 }
            size: 80
        }
        BodyText {
            anchors { left: parent.left; right: parent.right; top: backgroundImage.bottom; margins: 30; topMargin: 4 }
            height: 50
            size: 32
            textKey: "personalpromotion_energy_desc"
        }
        PromotionFooter {
            id: footer
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        }
    }
}
