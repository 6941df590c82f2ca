import Plumtide.Engine
import Plumtide.Kit

// A question that unfolds its answer on a tap.
Item {
    id: entry

    // The first state comes from the view; a tap then folds and unfolds.
    property bool unfolded: animator.parameters.unfolded

    View { type: "HelpDeskFaqEntryView" }

    StateAnimator { id: animator; parameters: ({unfolded: false}); Clip { name: "Entry" } }

    width: parent ? parent.width : 1000
    height: question.height + (entry.unfolded ? answer.height + 20 : 0) + 20

    Button { id: fold; objectName: "fold"; anchors.fill: parent; onClicked: entry.unfolded = !entry.unfolded }
    Icon {
        id: arrow

        anchors { left: parent.left; top: parent.top; topMargin: 6 }
        width: 44
        name: "right"
        rotation: entry.unfolded ? 90 : 0
    }
    BodyText {
        id: question

        anchors { left: arrow.right; right: parent.right; top: parent.top; leftMargin: 16 }
        wrap: true
        size: 34
        align: Qt.AlignLeft | Qt.AlignTop
        color: Theme.plum
    }
    BodyText {
        id: answer

        anchors { left: question.left; right: parent.right; top: question.bottom; topMargin: 12 }
        visible: entry.unfolded
        wrap: true
        size: 30
        bold: false
        align: Qt.AlignLeft | Qt.AlignTop
    }
}
