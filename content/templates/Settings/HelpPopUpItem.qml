import Plumtide.Engine
import Plumtide.Kit

// One question; a tap on it unfolds its answer, and another folds it again.
Item {
    id: entry

    objectName: "question"
    width: parent ? parent.width : 1000
    height: questionLocalizedText.height + (answerLocalizedText.visible ? answerLocalizedText.height + 14 : 0) + 24

    View { type: "HelpItem" }

    Button { id: questionButton; objectName: "fold"; anchors.fill: parent }
    Icon {
        id: arrow

        anchors { left: parent.left; top: parent.top; topMargin: 4 }
        width: 44
        name: "right"
        rotation: answerLocalizedText.visible ? 90 : 0
    }
    BodyText {
        id: questionLocalizedText

        anchors { left: arrow.right; right: parent.right; top: parent.top; leftMargin: 16 }
        wrap: true
        size: 34
        align: Qt.AlignLeft | Qt.AlignTop
        color: Theme.plum
    }
    BodyText {
        id: answerLocalizedText

        objectName: "answer"
        anchors { left: questionLocalizedText.left; right: parent.right; top: questionLocalizedText.bottom; topMargin: 14 }
        wrap: true
        size: 30
        bold: false
        align: Qt.AlignLeft | Qt.AlignTop
    }
}
