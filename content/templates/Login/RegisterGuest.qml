import Plumtide.Kit

// Keeping a guest's progress: an e-mail address and a password typed twice.
PopUpWindow {
    objectName: "registerGuest"

    View {
        type: "RegisterGuestView"
        property Item closeWindowButton: frame.closeButton
        property Item inputFieldPassword: password.field
        property Item inputFieldRepeatPassword: repeatPassword.field
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        height: 680
        titleKey: "login_register_title"

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
            spacing: 18

            BodyText { width: 700; height: 60; textKey: "login_register_desc" }
            FormField { id: inputFieldEmail; objectName: "email"; width: 700; placeholderKey: "login_field_email" }
            PasswordField { id: password; objectName: "password"; width: 700; placeholderKey: "login_field_password" }
            PasswordField { id: repeatPassword; objectName: "repeatPassword"; width: 700; placeholderKey: "login_field_repeat_password" }
        }
        SlabButton {
            id: buttonCreate

            objectName: "create"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 400
            color: Theme.go
            icon: "check"
            textKey: "login_btn_register"
        }
    }
}
