import Plumtide.Kit

// The frame of one rarity around the meter, with the ring that fills with energy.
Item {
    property color color: Theme.go
    property alias fill: fillRing

    anchors.fill: parent
    visible: false

    Picture { anchors.fill: parent; anchors.margins: -6; source: "Icons/ring"; tint: Theme.ink }
    Picture { anchors.fill: parent; source: "Icons/ring"; tint: Qt.darker(parent.color, 2.2); opacity: 0.55 }
    Picture { id: fillRing; anchors.fill: parent; source: "Icons/ring"; tint: parent.color; fill: Picture.Radial; fillAmount: 0 }
}
