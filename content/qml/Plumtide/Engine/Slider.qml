import QtQuick
import Plumtide.Native

// A value that is dragged along the item's width. It has no look of its own.
Item {
    id: slider

    property bool interactable: true
    property real minValue: 0
    property real maxValue: 1
    property real value: 0
    property bool wholeNumbers: false
    // The stretch at each end that the handle's centre does not enter.
    property real inset: 0
    readonly property real fraction: maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0

    function dragTo(x) {
        const along = Math.min(Math.max((x - inset) / (width - 2 * inset), 0), 1)
        const exact = minValue + along * (maxValue - minValue)
        value = wholeNumbers ? Math.round(exact) : exact
    }

    View { type: "Platform::Slider"; widget: true }

    MouseArea {
        anchors.fill: parent
        enabled: slider.interactable
        preventStealing: true
        onPressed: mouse => slider.dragTo(mouse.x)
        onPositionChanged: mouse => slider.dragTo(mouse.x)
    }
}
