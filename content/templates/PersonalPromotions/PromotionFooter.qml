import Plumtide.Kit

// The lower part of every promotion window: the price, the offer's countdown and the buy button.
Item {
    property alias priceText: price
    property alias lifetimeText: lifetime
    property alias buyButton: buy
    property alias buyCaption: buy.label

    width: 760
    height: 220

    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 300
        height: 56
        color: Theme.plum
        radius: 26
        lip: 6
        shadow: 0

        Icon { anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 10 } name: "clock"; width: 42 }
        BodyText {
            id: lifetime
            objectName: "countdown"
            anchors { fill: parent; leftMargin: 56; rightMargin: 14; bottomMargin: 6 }
            color: Theme.white
            size: 30
        }
    }
    Heading {
        id: price
        objectName: "price"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 60 }
        height: 48
        size: 42
        color: Theme.plum
        outlineColor: Theme.cream
    }
    SlabButton {
        id: buy
        objectName: "buy"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        // A gap under the price, which would otherwise touch the button's top.
        height: 98
        color: Theme.go
        textKey: "personalpromotion_buy"
    }
}
