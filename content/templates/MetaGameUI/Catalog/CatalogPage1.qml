import Plumtide.Kit

// A page of one place, shown large.
Item {
    anchors.fill: parent

    View { type: "CatalogPageComponent"; property var itemComponents: [place0] }

    CatalogItem { id: place0; objectName: "place0"; anchors.centerIn: parent; scale: 1.6 }
}
