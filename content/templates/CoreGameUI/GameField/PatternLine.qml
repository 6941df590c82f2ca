import Plumtide.Kit

// The line through a combo's cells: a golden glow under a white core.
Item {
    objectName: "PatternLine"
    anchors.fill: parent

    Sorted { layer: "Screen"; order: 40 }

    Polyline { anchors.fill: parent; thickness: 34; color: "#99FFC933" }
    Polyline { anchors.fill: parent; thickness: 20; color: Theme.white }
}
