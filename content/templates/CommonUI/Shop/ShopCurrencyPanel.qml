import Plumtide.Kit

// One currency of a bundle: its picture and amount.
Row {
    objectName: "content"
    spacing: 4
    visible: false

    View { type: "CurrencyComponentView"; property Item currencyImage: image; property Item currencyAmount: amount }

    Picture { id: image; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48 }
    BodyText { id: amount; anchors.verticalCenter: parent.verticalCenter; size: 28 }
}
