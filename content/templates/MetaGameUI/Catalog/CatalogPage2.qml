import Plumtide.Kit

// A page of two places, one above the other, or one to each side and a little apart in height.
Item {
    property bool staggered: false

    anchors.fill: parent

    View { type: "CatalogPageComponent"; property var itemComponents: [place0, place1] }

    CatalogItem { id: place0; objectName: "place0"; x: staggered ? 34 : 200; y: staggered ? 130 : 30 }
    CatalogItem { id: place1; objectName: "place1"; x: staggered ? 366 : 200; y: staggered ? 320 : 420 }
}
