import Plumtide.Kit

TapBlocker {
    visible: false

    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.5 }
    Spinner { anchors.centerIn: parent; width: 160 }
}
