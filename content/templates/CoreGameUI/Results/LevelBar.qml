import Plumtide.Kit

// The player's level, with a bar of the way to the next that can count up through levels.
Item {
    id: bar

    property alias color: fill.color
    property alias fillSlider: fill
    property real animationTime: 1.5

    width: 520
    height: 110

    View { type: "LevelSliderComponent"; property Item levelFillSlider: fill; property real animationTime: bar.animationTime }

    ProgressBar { id: fill; anchors { left: parent.left; leftMargin: 150; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } height: 50; color: Theme.action }
    Item {
        id: levelUpScaleTransform
        width: 140
        height: 140
        anchors.verticalCenter: parent.verticalCenter

        Icon { anchors.fill: parent; name: "star" }
        Heading { id: levelText; objectName: "level"; anchors { centerIn: parent; verticalCenterOffset: 8 } width: 70; height: 60; size: 48 }
    }
}
