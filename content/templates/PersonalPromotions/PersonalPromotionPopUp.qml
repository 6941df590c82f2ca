import Plumtide.Kit

// A personal promotion: what the bundle holds, its price, how long it lasts.
PopUpWindow {
    objectName: "promotion"

    View {
        type: "GenericPersonalPromotionView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: false
        property Item buyButton: footer.buyButton
        property Item priceText: footer.priceText
        property Item lifetimeText: footer.lifetimeText
        property Item buyButtonLocaText: footer.buyCaption
        property var rewardComponentViews: [first, second, third]
    }

    PopUpFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 50 }
        width: 1000
        height: 760
        titleKey: "personalpromotion_title"

        Picture {
            id: backgroundImage
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
            width: 150
            height: 150
            source: "Icons/gift"
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: backgroundImage.bottom; topMargin: 12 }
            spacing: 24

            component Reward: Well {
                width: 180
                height: 180
                color: Theme.creamBed

                View { type: "RewardComponentView"; property Item currencyImage: image; property Item currencyAmount: amount }
                Picture { id: image; anchors { fill: parent; margins: 26; bottomMargin: 60 } }
                Heading { id: amount; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 } size: 38 }
            }
            Reward { id: first }
            Reward { id: second }
            Reward { id: third }
        }
        PromotionFooter {
            id: footer
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        }
    }
}
