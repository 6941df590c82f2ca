import Plumtide.Engine
import Plumtide.Kit

// A plum panel with a title ribbon, a close button and a cream face that holds its children.
Slab {
    id: frame

    default property alias contents: face.data
    property alias title: titleLabel.text
    property alias titleKey: titleLabel.textKey
    property alias closable: close.visible
    readonly property Item heading: titleLabel
    readonly property Item closeButton: close

    width: 900
    height: 620
    radius: 52
    lip: 16
    shadow: 18

    data: [
        TapBlocker {},
        Well {
            id: face
            anchors { fill: parent; margins: 26; topMargin: 76; bottomMargin: 40 }
            color: Theme.cream
            radius: 32
        },
        Item {
            // The title and the close button, which step back while a window of a higher layer is in front.
            anchors.fill: parent

            View { type: "WindowChrome"; optional: true; property Item closeButton: close }

            Slab {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 6 }
                width: Math.min(Math.max(titleLabel.implicitWidth + 130, 380), frame.width - 200)
                height: 108
                color: Theme.daub
                gloss: true

                Heading {
                    id: titleLabel
                    anchors { fill: parent; leftMargin: 36; rightMargin: 36; bottomMargin: 12 }
                }
            }
            CloseButton {
                id: close
                anchors { right: parent.right; top: parent.top; margins: -22 }
            }
        }
    ]
}
