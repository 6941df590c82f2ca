import Plumtide.Engine
import Plumtide.Kit

Slider {
    id: bar

    property color color: Theme.go
    property alias text: caption.text

    interactable: false
    width: 420
    height: 52

    Well {
        anchors.fill: parent
        color: Theme.night
        radius: height / 2
    }
    Slab {
        visible: bar.fraction > 0
        width: height + (bar.width - height) * bar.fraction
        height: bar.height
        color: bar.color
        radius: height / 2
        outline: 4
        lip: height / 9
        shadow: 0
        gloss: true
    }
    Heading {
        id: caption
        anchors.fill: parent
        size: 30
    }
}
