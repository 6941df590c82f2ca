import QtQuick
import Plumtide.Native

// Keeps taps and the wheel from whatever is behind it.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
