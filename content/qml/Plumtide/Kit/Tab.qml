import Plumtide.Engine
import Plumtide.Kit

Toggle {
    id: tab

    property alias text: caption.text
    property alias textKey: caption.textKey

    width: 240
    height: Theme.tapSize

    Slab {
        anchors { fill: parent; topMargin: tab.isOn ? 0 : 8 }
        color: tab.isOn ? Theme.gold : Theme.plum
        radius: 28
        lip: tab.isOn ? 10 : 6
        shadow: 0
        gloss: tab.isOn

        Heading {
            id: caption
            anchors { fill: parent; leftMargin: 18; rightMargin: 18; bottomMargin: parent.lip }
            size: 34
        }
    }
}
