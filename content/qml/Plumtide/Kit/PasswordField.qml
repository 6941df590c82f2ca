import Plumtide.Engine
import Plumtide.Kit

// A password line, with an eye that shows what has been typed and hides it again.
Item {
    id: passwordField

    property alias placeholderKey: field.placeholderKey
    readonly property Item field: field

    width: 640
    height: Theme.tapSize

    View {
        type: "PasswordRevealComponent"
        property Item passwordInputField: field.input
        property Item revealButton: reveal
        property Item invisibleIcon: shut
        property Item visibleIcon: open
    }

    FormField { id: field; anchors.fill: parent; masked: true; extraRight: 96 }
    Button {
        id: reveal

        objectName: "reveal"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Theme.tapSize
        height: width

        Icon { id: shut; anchors.centerIn: parent; name: "eyeshut"; width: 60; scale: reveal.down ? 0.9 : 1 }
        Icon { id: open; anchors.centerIn: parent; name: "eye"; width: 60; visible: false; scale: reveal.down ? 0.9 : 1 }
    }
}
