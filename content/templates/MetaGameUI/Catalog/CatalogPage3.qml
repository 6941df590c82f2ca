import Plumtide.Kit

// A page of three places: two above, one below.
Item {
    anchors.fill: parent

    View { type: "CatalogPageComponent"; property var itemComponents: [place0, place1, place2] }

    CatalogItem { id: place0; objectName: "place0"; x: 34; y: 30 }
    CatalogItem { id: place1; objectName: "place1"; x: 366; y: 30 }
    CatalogItem { id: place2; objectName: "place2"; x: 200; y: 420 }
}
