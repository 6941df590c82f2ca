import Plumtide.Kit

PopUpWindow {
    objectName: "inventoryPopUp"

    View {
        type: "InventoryPopUpView"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: true
        property Item titleLocaText: frame.heading
        property int itemsPerRow: currencyContainer.columns
        property var tabToggles: [collectibles, furniture]
        property var tabColors: [Theme.sunset, Theme.sea]
        property var coloredUiGraphics: [bed]
        property Item noFurnitureText: noFurniture
    }

    PopUpFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: 70 }
        width: 1320
        height: 820

        ToggleGroup { id: tabs }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            spacing: 16

            Tab { id: collectibles; objectName: "collectibles"; width: 380; textKey: "inventory_header_collectibles"; group: tabs; isOn: true }
            Tab { id: furniture; objectName: "furniture"; width: 380; textKey: "inventory_header_clubitems"; group: tabs }
        }
        Well { id: bed; anchors { fill: parent; margins: 22; topMargin: 124 } color: Theme.white }
        ScrollView {
            anchors { fill: bed; margins: 4 }

            Grid {
                id: currencyContainer

                readonly property real cell: 180

                objectName: "slots"
                width: bed.width - 8
                padding: 24
                spacing: 16
                columns: Math.floor((width - 2 * padding - cell) / (cell + spacing)) + 1

                Repeater { model: 18; InventoryPopUpItem { objectName: "slot" + index } }
            }
        }
        // Every piece stands in the clubhouse: the tab says so rather than show empty slots.
        Slab {
            id: noFurniture
            objectName: "noFurniture"
            anchors.centerIn: bed
            width: 900; height: 150
            color: Theme.cream
            visible: false
            BodyText { anchors { fill: parent; margins: 24 } size: 36; wrap: true; textKey: "inventory_empty_clubitems" }
        }
    }
}
