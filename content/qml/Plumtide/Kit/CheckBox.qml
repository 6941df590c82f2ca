import Plumtide.Engine
import Plumtide.Kit

Toggle {
    id: toggle

    width: Theme.tapSize
    height: width

    Well {
        anchors { fill: parent; margins: 12 }
        color: toggle.interactable ? Theme.white : Theme.disabled
        radius: 18
    }
    Icon {
        anchors { centerIn: parent; horizontalCenterOffset: 6; verticalCenterOffset: -6 }
        name: "check"
        width: 72
        scale: toggle.isOn ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
    }
}
