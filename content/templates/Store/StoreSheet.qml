import Plumtide.Kit

// The store stand-in's own purchase dialog, above everything the game shows.
ScreenCanvas {
    View { type: "StoreSheetView" }

    TapBlocker {
        objectName: "store"

        Sorted { layer: "Foreground" }
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.6 }

        PopUpFrame {
            id: frame

            anchors.centerIn: parent
            width: 1100
            titleKey: "store_buy_title"
            closable: false

            Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } name: "bag"; width: 120 }
            BodyText {
                id: message

                anchors { fill: parent; margins: 50; topMargin: 160; bottomMargin: 160 }
                size: 40
                wrap: true
            }
            // In the order of the game's own questions: going ahead first, then Cancel.
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
                spacing: 30

                SlabButton { id: buy; objectName: "buy"; width: 300; textKey: "store_buy"; color: Theme.go }
                SlabButton { id: cancel; objectName: "cancel"; width: 300; textKey: "btn_cancel"; color: Theme.action }
                SlabButton { id: decline; objectName: "decline"; width: 300; textKey: "store_fail"; color: Theme.danger }
            }
        }
    }
}
