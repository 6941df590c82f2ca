import Plumtide.Kit

// After a new player's second game: an invitation to tell us how the start went.
PopUpWindow {
    objectName: "questionnaire"

    View {
        type: "QuestionnairePopupView"
        property Item closeWindowButton: frame.closeButton
        property string questionnaireLink: "https://plumtide.example/help/first-games"
    }

    Picture {
        anchors { right: frame.left; rightMargin: -60; bottom: frame.bottom }
        z: 1
        width: 496
        height: 704
        source: "NPC/Characters/Poses/npcpose_devade_formal_attention"
    }
    PopUpFrame {
        id: frame

        anchors { centerIn: parent; horizontalCenterOffset: 150 }
        titleKey: "questionnaire_title"

        BodyText {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 36 }
            height: 200
            size: 38
            wrap: true
            textKey: "questionnaire_text"
        }
        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 236 }
            width: 120
            height: 120
            name: "star"
        }
        SlabButton {
            id: questionnaireButton

            objectName: "questionnaireButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            width: 420
            color: Theme.go
            textKey: "questionnaire_button"
        }
    }
}
