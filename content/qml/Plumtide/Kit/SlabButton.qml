import Plumtide.Engine
import Plumtide.Kit

// A glossy button with a text, an icon or both. It squashes when pressed, and turns grey when not interactable.
Button {
    id: button

    property color color: Theme.action
    property alias icon: icon.name
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias textSize: caption.size
    property alias radius: slab.radius
    readonly property Item label: caption

    width: 320
    height: 108

    View { type: "ButtonWithAudio"; optional: true }

    Slab {
        id: slab

        anchors.fill: parent
        color: button.interactable ? button.color : Theme.disabled
        radius: height * 0.36
        lip: height * 0.11
        light: 0.2
        gloss: true
        scale: button.down ? 0.93 : 1
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

        Row {
            anchors { centerIn: parent; verticalCenterOffset: -slab.lip / 2 }
            spacing: 12
            opacity: button.interactable ? 1 : 0.8

            Icon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                width: button.height * 0.58
            }
            Heading {
                id: caption
                visible: text !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - 56 - (icon.visible ? icon.width + 12 : 0))
                size: button.height * 0.4
            }
        }
    }
}
