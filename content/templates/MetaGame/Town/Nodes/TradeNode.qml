import Plumtide.Kit

// The sign over a market stall: what its offers give, one after the other, and their discount.
Item {
    id: node

    objectName: "tradeNode"
    width: 240
    height: 200

    View {
        type: "TownMapTradeNodeView"
        property Item nodeButton: button
        property Item canvasGroup: node
        property Item currencyCanvasGroup: offer
        property Item generatedCurrencyComponent: offer
        property Item discountText: discountText
        property Item centerTransform: bubble
        property real optionShowTime: 2.5
    }

    Button {
        id: button

        objectName: "tradeNodeButton"
        anchors.fill: parent
        yieldsToDrag: true

        View { type: "ButtonWithAudio"; optional: true }

        Slab {
            id: bubble

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 200
            height: 150
            radius: 56
            color: Theme.cream
            scale: button.down ? 0.94 : 1
            Behavior on scale { NumberAnimation { duration: 90 } }

            Item {
                id: offer

                anchors.fill: parent
                View { type: "CurrencyComponentView"; property Item currencyImage: offerIcon; property Item currencyAmount: offerAmount }

                Picture { id: offerIcon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } width: 84; height: 84 }
                BodyText { id: offerAmount; objectName: "tradeNodeAmount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 } width: 160; height: 40; size: 34 }
            }
        }
        Slab {
            id: tag

            anchors { horizontalCenter: bubble.right; horizontalCenterOffset: -18; verticalCenter: bubble.top; verticalCenterOffset: 10 }
            width: Math.max(110, discountText.implicitWidth + 36)
            height: 56
            radius: 24
            lip: 6
            color: Theme.daub
            visible: discountText.visible

            Heading {
                id: discountText

                objectName: "tradeNodeDiscount"
                anchors { fill: parent; margins: 6; bottomMargin: 10 }
                size: 28
                View { type: "LocalizedText"; property string localizedKey: "lbl_tag_off" }
            }
        }
    }
}
