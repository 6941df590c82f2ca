import Plumtide.Kit

// A club item of a bundle: its picture and how many.
Row {
    objectName: "content"
    spacing: 4
    visible: false

    View { type: "ClubItemAmountInfoComponentView" }

    Picture { id: itemImage; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56 }
    BodyText { id: amountText; anchors.verticalCenter: parent.verticalCenter; size: 28 }
}
