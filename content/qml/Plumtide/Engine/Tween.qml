import QtQuick
import Plumtide.Native

// Moves a property between two values, either of which defaults to the one that it has. Times are in seconds.
Item {
    property QtObject target: parent
    property string property
    property var from
    property var to
    property real duration: 0.25
    property real delay: 0
    property string ease: "OutQuad"
    // -1 for ever.
    property int loops: 1
    property bool yoyo: false
    property bool autoPlay: false
    // For an item's x or y: it moves in steps of the window's whole pixels, and stands still between them, where
    // nothing needs drawing again.
    property bool wholePixels: false

    View { type: "Platform::TweenAnimation"; widget: true }
}
