import Plumtide.Kit

PopUpWindow {
    objectName: "feedback"

    View { type: "FeedbackView"; property Item closeWindowButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1040
        height: 760
        titleKey: "feedback_title"

        BodyText {
            id: question

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 36 }
            height: 100
            wrap: true
            textKey: "feedback_question"
        }
        TextBox {
            id: feedbackInputField

            objectName: "text"
            anchors { left: question.left; right: question.right; top: question.bottom; topMargin: 20 }
            height: 300
            wraps: true
            maximumLength: 240
            font.pixelSize: 32
            placeholderKey: "feedback_placeholder"
        }
        SlabButton {
            id: sendFeedbackButton

            objectName: "send"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            width: 380
            color: Theme.go
            icon: "mail"
            textKey: "feedback_send"
        }
    }
}
