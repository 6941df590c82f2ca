import Plumtide.Engine
import Plumtide.Kit

// One category of the shop: its title over its bundles, the large ones in a row and the small ones two deep.
Column {
    id: category

    objectName: "category"
    // Room for the tags that stand out above the first row of tiles, under the title.
    spacing: 30
    topPadding: 6

    View { type: "PTDCategoryView" }

    Heading {
        id: title

        width: Math.max(tiles.width, 300)
        height: 52
        size: 38
        color: Theme.plum
        outlineColor: Theme.cream

        View { type: "LocalizedText"; property string localizedKey: "shop_title" }
    }
    Row {
        id: tiles

        spacing: 22

        Row {
            id: largeBundleContainer

            readonly property real tileWidth: 420
            readonly property real tileHeight: 470

            spacing: 22
        }
        Grid {
            id: smallBundleContainer

            readonly property real tileWidth: 340
            readonly property real tileHeight: 226

            rows: 2
            flow: Grid.TopToBottom
            rowSpacing: 18
            columnSpacing: 22
        }
    }
}
