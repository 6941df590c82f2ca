import Plumtide.Kit

// A page of four places, in a grid or staggered.
Item {
    property bool staggered: false

    anchors.fill: parent

    View { type: "CatalogPageComponent"; property var itemComponents: [place0, place1, place2, place3] }

    CatalogItem { id: place0; objectName: "place0"; x: 34; y: staggered ? 14 : 30 }
    CatalogItem { id: place1; objectName: "place1"; x: 366; y: staggered ? 64 : 30 }
    CatalogItem { id: place2; objectName: "place2"; x: 34; y: staggered ? 400 : 420 }
    CatalogItem { id: place3; objectName: "place3"; x: 366; y: staggered ? 450 : 420 }
}
