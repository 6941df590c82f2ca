import Plumtide.Engine
import Plumtide.Kit

// A line to type into, with a warning mark that shows while the form finds fault with it.
Item {
    id: formField

    property alias placeholderKey: box.placeholderKey
    property alias masked: box.masked
    property alias text: box.text
    property alias maximumLength: box.maximumLength
    readonly property Item input: box
    // Room on the right for a button of the field's own.
    property real extraRight: 0

    width: 640
    height: Theme.tapSize

    View { type: "InputFieldWithError"; property Item inputField: box; property Item errorImage: mark }

    TextBox {
        id: box

        anchors.fill: parent
        width: parent.width
        trailing: formField.extraRight
        invalid: mark.visible
        maximumLength: 64
    }
    Icon {
        id: mark

        visible: false
        anchors { left: parent.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
        name: "warning"
        width: 64

        SequentialAnimation on scale {
            running: mark.visible
            NumberAnimation { from: 0.4; to: 1.15; duration: 160; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 120 }
        }
    }
}
