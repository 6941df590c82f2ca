import Plumtide.Engine
import Plumtide.Kit

// The address is verified: the gift waits to be claimed.
PopUpWindow {
    objectName: "registrationSuccessful"

    View { type: "RegistrationSuccessfulPopupView"; property Item closeWindowButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        height: 680
        titleKey: "lbl_registrationsuccessful_title"

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            spacing: 28

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220; height: 220; radius: 110; color: Theme.gold; lip: 10
                Icon { anchors.centerIn: parent; name: "gift"; width: 150 }
            }
            BodyText { width: 820; wrap: true; size: 34; textKey: "lbl_registrationsuccessful_desc" }
        }
        SlabButton {
            id: claimButton

            objectName: "claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 420
            color: Theme.go
            icon: "gift"
            textKey: "btn_claim"

            Spinner { id: loaderImage; anchors { left: parent.right; leftMargin: 20; verticalCenter: parent.verticalCenter } width: 64; height: 64; visible: false }
        }
    }
}
