import QtQuick
import Plumtide.Native

// Covers the screen, in units that scale with it.
Item {
    property real referenceWidth: 1920
    property real referenceHeight: 1080
    // 0 blends between width and height by `match`, 1 shows all of the reference area, 2 shows nothing beyond it.
    property int matchMode: 1
    property real match: 0

    readonly property real widthScale: Math.max(parent ? parent.width : 0, 1) / referenceWidth
    readonly property real heightScale: Math.max(parent ? parent.height : 0, 1) / referenceHeight
    readonly property real rasterScale: matchMode === 1 ? Math.min(widthScale, heightScale)
                                      : matchMode === 2 ? Math.max(widthScale, heightScale)
                                      : Math.pow(widthScale, 1 - match) * Math.pow(heightScale, match)

    width: referenceWidth * widthScale / rasterScale
    height: referenceHeight * heightScale / rasterScale
    scale: rasterScale
    transformOrigin: Item.TopLeft

    View { type: "Platform::Canvas"; widget: true }
    // Through which its points are seen in the UI's world units.
    View { type: "Platform::Camera"; widget: true }
}
