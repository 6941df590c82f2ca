import Plumtide.Kit

Item {
    objectName: "collectible"
    anchors.centerIn: parent
    width: 92
    height: 92

    View { type: "CollectibleView" }
    Sorted { layer: "Screen"; order: 1 }

    Picture { id: collectibleImage; anchors.fill: parent }
}
