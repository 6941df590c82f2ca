import QtQuick
import Plumtide.Native

// An invisible shape in a World: the item's rectangle, the ellipse in it, or the polygon through `points`.
Item {
    property bool round: false
    property var points: []
    property bool isTrigger: false
    // Its physics layer, 0 to 31. On layer 1 no finger hits it.
    property int physicsLayer: 0

    View { type: "Platform::Collider"; widget: true }
}
