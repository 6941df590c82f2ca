import Plumtide.Kit

Button {
    id: itemButton

    width: 180
    height: width

    View { type: "InventoryItemComponentView" }

    Well { anchors.fill: parent; color: contentContainer.visible ? Theme.cream : Theme.creamBed; opacity: contentContainer.visible ? 1 : 0.5 }
    Item {
        id: contentContainer

        objectName: "item"
        anchors.fill: parent
        visible: false

        Picture { id: itemImage; anchors { fill: parent; margins: 18; bottomMargin: 28 } }
        Heading {
            id: amountText

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; bottomMargin: 8 }
            align: Qt.AlignRight
            size: 38
        }
    }
}
