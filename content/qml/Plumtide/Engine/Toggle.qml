import QtQuick
import Plumtide.Native

// A button that is on or off. It has no look of its own.
Button {
    id: toggle

    property bool isOn: false
    property Item group: null

    function claimGroup() {
        if (!group || !isOn || group.current === toggle)
            return
        const previous = group.current
        group.current = toggle
        if (previous)
            previous.isOn = false
    }

    onClicked: isOn = !isOn || (group !== null && !group.allowSwitchOff)
    onIsOnChanged: claimGroup()
    onGroupChanged: claimGroup()

    View { type: "Platform::Toggle"; widget: true }
}
