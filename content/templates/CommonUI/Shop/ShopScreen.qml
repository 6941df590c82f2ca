import Plumtide.Engine
import Plumtide.Kit

// The shop: a tab for each category over a sideways row of their tiles.
PopUpWindow {
    objectName: "shop"

    View {
        type: "PTDShopWindow"
        property Item closeWindowButton: frame.closeButton
        property bool closeOnClickOutside: false
        property var categoriesToggles: [deals, diamonds, coins, energy, clubhouse]
        property Item content: content
        property Item scrollView: scrollView
    }

    PopUpFrame {
        id: frame

        // Low enough that the title keeps clear of the top bar's counters and their tags, which stay in use above it.
        anchors { centerIn: parent; verticalCenterOffset: 78 }
        width: 1800
        height: 880
        titleKey: "shop_title"

        ToggleGroup { id: tabs }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            spacing: 14

            Tab { id: deals; objectName: "tab0"; width: 300; textKey: "shop_category_title_00005"; group: tabs; isOn: true }
            Tab { id: diamonds; objectName: "tab1"; width: 300; textKey: "shop_category_title_00001"; group: tabs }
            Tab { id: coins; objectName: "tab2"; width: 300; textKey: "shop_category_title_00002"; group: tabs }
            Tab { id: energy; objectName: "tab3"; width: 300; textKey: "shop_category_title_00003"; group: tabs }
            Tab { id: clubhouse; objectName: "tab4"; width: 300; textKey: "shop_category_title_00004"; group: tabs }
        }
        Well {
            id: bed
            anchors { fill: parent; margins: 22; topMargin: 124 }
            color: Theme.creamBed
        }
        ScrollView {
            id: scrollView

            objectName: "scroll"
            anchors { fill: bed; margins: 6 }
            flickableDirection: Flickable.HorizontalFlick

            Row {
                id: content

                objectName: "categories"
                height: scrollView.height
                leftPadding: 18
                rightPadding: 18
                spacing: 36
            }
        }
    }
    LoadingOverlay { id: loader }
}
