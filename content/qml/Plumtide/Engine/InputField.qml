import QtQuick
import Plumtide.Native

// One paragraph of text to type into.
Item {
    id: field

    property bool interactable: true
    property bool masked: false
    property real padding: 0
    // Room at the right end for a button that sits in the field.
    property real trailing: 0
    // Fills the field from its top, in place of scrolling along one line.
    property bool wraps: false
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias font: input.font
    property alias color: input.color
    property alias selectionColor: input.selectionColor
    readonly property bool editing: input.activeFocus

    signal selected
    signal editingFinished
    signal submitted

    function select() {
        input.forceActiveFocus()
    }

    View { type: "Platform::InputField"; widget: true }

    TextInput {
        id: input

        z: 1
        anchors { fill: parent; leftMargin: field.padding; rightMargin: field.padding + field.trailing }
        topPadding: field.wraps ? field.padding : 0
        verticalAlignment: field.wraps ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.wraps ? TextInput.Wrap : TextInput.NoWrap
        clip: true
        selectByMouse: true
        activeFocusOnTab: true
        readOnly: !field.interactable
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        onActiveFocusChanged: if (activeFocus) field.selected()
        onEditingFinished: field.editingFinished()
        onAccepted: field.submitted()
    }
}
