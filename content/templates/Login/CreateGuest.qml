import Plumtide.Kit

// A guest account under a name of the player's choice.
PopUpWindow {
    objectName: "createGuest"

    View { type: "CreateGuestUserView" }

    PopUpFrame {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
        width: 900
        height: 520
        titleKey: "login_guest_title"
        closable: false

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
            spacing: 26

            BodyText { width: 640; height: 60; textKey: "login_guest_desc" }
            FormField { id: inputFieldUsername; objectName: "name"; width: 640; placeholderKey: "login_field_name" }
        }
        SlabButton {
            id: buttonCreate

            objectName: "create"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
            width: 400
            color: Theme.go
            icon: "guest"
            textKey: "login_btn_guest"
        }
    }
}
