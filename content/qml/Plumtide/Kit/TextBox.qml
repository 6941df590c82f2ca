import Plumtide.Engine
import Plumtide.Kit

InputField {
    id: field

    property alias placeholder: hint.text
    property alias placeholderKey: hint.textKey
    property bool invalid: false
    readonly property Item hintLabel: hint

    width: 560
    height: Theme.tapSize
    padding: 26
    color: Theme.ink
    selectionColor: Theme.action
    font { family: Theme.font; bold: true; pixelSize: 36 }

    Well {
        anchors.fill: parent
        color: field.interactable ? Theme.white : Theme.creamBed
        outlineColor: field.invalid ? Theme.danger : field.editing ? Theme.action : Theme.ink
    }
    BodyText {
        id: hint
        anchors { fill: parent; leftMargin: field.padding; rightMargin: field.padding; topMargin: field.wraps ? field.padding : 0 }
        visible: field.text === ""
        align: Qt.AlignLeft | (field.wraps ? Qt.AlignTop : Qt.AlignVCenter)
        color: Theme.disabled
    }
}
