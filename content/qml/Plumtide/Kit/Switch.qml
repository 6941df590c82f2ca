import Plumtide.Engine
import Plumtide.Kit

Toggle {
    id: toggle

    width: 148
    height: Theme.tapSize

    Well {
        anchors { fill: parent; topMargin: 12; bottomMargin: 12 }
        color: toggle.isOn && toggle.interactable ? Theme.go : Theme.disabled
        radius: height / 2
    }
    Slab {
        anchors.verticalCenter: parent.verticalCenter
        x: toggle.isOn ? toggle.width - width : 0
        width: 76
        height: width
        radius: width / 2
        color: Theme.cream
        lip: 8
        shadow: 5
        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
    }
}
