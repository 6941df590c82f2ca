import Plumtide.Engine
import Plumtide.Kit

// The invitation: keep the progress with an e-mail address, and get a gift for it.
PopUpWindow {
    objectName: "registrationBonus"

    View { type: "RegistrationBonusPopupView"; property Item closeWindowButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        // The German steps take a line more; the button stays below them.
        height: Math.max(720, steps.y + steps.height + 290)
        titleKey: "lbl_registrationbonus_title"

        Column {
            id: steps

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            spacing: 24

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220; height: 220; radius: 110; color: Theme.gold; lip: 10
                Icon { anchors.centerIn: parent; name: "gift"; width: 150 }
            }
            BodyText { width: 820; wrap: true; size: 36; textKey: "lbl_registrationbonus_desc" }
            BodyText { width: 820; wrap: true; size: 30; bold: false; textKey: "lbl_registrationbonus_steps" }
        }
        SlabButton {
            id: continueButton

            objectName: "continue"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 420
            color: Theme.go
            icon: "right"
            textKey: "btn_continue"
        }
    }
}
