import Plumtide.Kit

// A card of the results' catalog: a thing to buy, where it goes, its costs and its progress. Buy selects it; confirm
// or cancel then answer.
Item {
    id: card

    property string viewType: "ResultsCatalogCard"
    property string nameKey: "lbl_results_catalog_item"
    readonly property bool selected: animator.parameters.highlight

    width: 370
    height: 500

    View {
        type: card.viewType
        property var colorableGraphics: [ribbon, progressFill]
        property var costViews: [firstCost, secondCost]
    }

    component Cost: Item {
        id: cost

        width: 172
        height: 56
        visible: costAmount.text !== ""

        View { type: "ReactiveCostView"; property Item currencyImage: costIcon; property Item currencyAmount: costAmount; property color redColor: Theme.danger; property color greenColor: Theme.go }

        Picture { id: costIcon; width: 48; height: 48; y: 4; source: "Currencies/Coins" }
        BodyText { id: costAmount; x: 50; width: 122; height: 56; size: 28; align: Qt.AlignLeft | Qt.AlignVCenter }
    }

    Item {
        id: body
        anchors.fill: parent

        Slab { id: frame; anchors.fill: parent; color: Theme.cream; radius: 30; lip: 10 }
        Slab {
            id: ribbon
            x: 12; y: 12; width: parent.width - 24; height: 62
            radius: 22
            color: Theme.plum
            outline: 4

            Picture { id: locationIndicator; x: 6; y: 4; width: 54; height: 54; source: "Icons/home" }
            Heading {
                id: sectionNameText
                anchors { fill: parent; leftMargin: 64; rightMargin: 10 }
                size: 26

                View { type: "LocalizedText"; property string localizedKey: "lbl_results_section_location" }
            }
        }
        Well {
            id: pictureWell
            x: 30; y: 86; width: parent.width - 60; height: 170
            color: Theme.creamBed
            radius: 22

            Picture { id: itemImage; anchors { fill: parent; margins: 10 } source: "Icons/gift" }
            Picture { id: sectionImage; anchors { fill: parent; margins: 6 } source: "Icons/home"; visible: card.viewType === "ResultsSectionCard" }
        }
        BodyText {
            id: itemNameText
            x: 16; y: 258; width: parent.width - 32; height: 46
            size: 28
            color: Theme.ink

            View { type: "LocalizedText"; property string localizedKey: card.nameKey }
        }
        Row {
            id: costRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 302
            spacing: 4
            // Once bought, nothing on it is left to pay.
            visible: !tick.visible

            Cost { id: firstCost; objectName: "cost1" }
            Cost { id: secondCost; objectName: "cost2" }
        }
        Well {
            x: 24; y: 362; width: parent.width - 48; height: 36
            visible: !tick.visible
            color: Theme.night
            radius: height / 2

            Picture { id: progressFill; anchors { fill: parent; margins: 5 } source: "Effects/bar"; mode: Picture.Stretch; tint: Theme.go }
            Heading { id: progressText; objectName: "progress"; anchors.fill: parent; size: 26 }
        }
        SlabButton {
            id: buyButton
            objectName: "buy"
            x: 40; y: 400; width: parent.width - 80; height: 88
            color: Theme.go
            textKey: "btn_results_buy"
            visible: !card.selected && !tick.visible
        }
        Row {
            x: 20; y: 400
            spacing: 10
            visible: card.selected && !tick.visible

            SlabButton { id: buyCancelButton; objectName: "cancel"; width: 135; height: 88; color: Theme.danger; icon: "close" }
            SlabButton { id: buyConfirmButton; objectName: "confirm"; width: 135; height: 88; color: Theme.go; icon: "check" }
        }
        Icon {
            id: tick
            objectName: "bought"
            // In the middle of where the price, the progress and the buttons stood.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 348 }
            width: 96
            name: "check"
            scale: 0
            visible: scale > 0
        }
        Picture {
            id: selectionGlow
            anchors { fill: parent; margins: -30 }
            source: "Effects/glow"
            z: -1
            visible: card.selected
            tint: Theme.gold
        }
    }

    StateAnimator {
        id: animator

        parameters: ({ highlight: false })

        Clip { name: "Idle" }
        Clip {
            name: "Progress"; trigger: "progress"; next: "Idle"
            Track { target: progressFill; property: "opacity"; times: [0, 0.2, 0.4, 0.6]; values: [1, 0.5, 1, 1] }
        }
        Clip {
            name: "Completed"; trigger: "completed"
            Track { target: tick; property: "scale"; times: [0, 0.35]; values: [0, 1]; ease: "OutBack" }
            Track { target: body; property: "scale"; times: [0, 0.15, 0.35]; values: [1, 1.06, 1] }
        }
    }
}
