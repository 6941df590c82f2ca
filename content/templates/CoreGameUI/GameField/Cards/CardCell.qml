import Plumtide.Kit

// Cells are numbered down each column in turn. The one in the middle is free, and takes no tap.
Item {
    id: cell

    property int index
    readonly property bool isFree: index === 12

    objectName: "cell" + index
    x: Math.floor(index / 5) * 110
    y: index % 5 * 110
    width: 104
    height: 104

    View {
        type: cell.isFree ? "CardCellView" : "ClickableCardCellView"
        property string bingoDauberSprite: "Cards/dauber_bingo"
        property var specialTextFontMaterial: ({ face: Theme.white, outline: Theme.ink })
        property color falseDaubColor: "#B0A0B8"
    }

    // Painted with the bed, which it never leaves.
    Well { anchors.fill: parent; color: Theme.cream; outline: 0; radius: 18; baked: true }
    Item { id: collectibleContainer; anchors.fill: parent }
    BodyText {
        id: numberText
        objectName: "number"
        anchors.fill: parent
        visible: !cell.isFree
        size: 56
        outline: 5
        outlineColor: Theme.cream
    }
    Item {
        id: dauberHolder
        objectName: "dauber"
        anchors.fill: parent
        visible: false

        Picture { id: dauberImage; anchors { fill: parent; margins: 1 } source: "Cards/dauber" }
        StateAnimator {
            Clip {
                name: "Stamp"
                Track { target: dauberImage; property: "scale"; times: [0, 0.18]; values: [1.45, 1]; ease: "OutBack" }
                Track { target: dauberImage; property: "rotation"; times: [0, 0.18]; values: [-30, 0] }
            }
        }
    }
    Item { id: effectsContainer; anchors.fill: parent }
}
