import Plumtide.Kit

// A page of two places, one above the other.
Item {
    anchors.fill: parent

    View { type: "CatalogPageComponent"; property var itemComponents: [place0, place1] }

    CatalogItem { id: place0; objectName: "place0"; x: 200; y: 30 }
    CatalogItem { id: place1; objectName: "place1"; x: 200; y: 420 }
}
