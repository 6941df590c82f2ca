import Plumtide.Engine
import Plumtide.Kit

// A dark pill with an icon at its left end and an amount.
Item {
    property alias icon: picture.source
    property alias text: amount.text

    width: 270
    height: 84

    Well {
        anchors { fill: parent; margins: 9; leftMargin: 36; rightMargin: 0 }
        color: Theme.ink
        radius: height / 2
    }
    BodyText {
        id: amount
        anchors { fill: parent; leftMargin: picture.width + 6; rightMargin: 26 }
        align: Qt.AlignRight
        color: Theme.white
        size: 38
    }
    Picture {
        id: picture
        width: height
        height: parent.height
    }
}
