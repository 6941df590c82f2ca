import Plumtide.Kit

// Keeping a guest's progress: an e-mail address and a password typed twice.
PopUpWindow {
    objectName: "registerGuest"

    View {
        type: "PtdRegisterGuestView"
        property Item closeWindowButton: frame.closeButton
        property Item inputFieldPassword: password.field
        property Item inputFieldRepeatPassword: repeatPassword.field
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        height: 890
        titleKey: "login_register_title"

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
            spacing: 62

            BodyText { width: 700; height: 60; textKey: "login_register_desc" }
            FormField {
                id: inputFieldEmail
                z: emailErrorTooltip.visible ? 2 : 0
                objectName: "email"
                width: 700
                placeholderKey: "login_field_email"
                ErrorBubble { id: emailErrorTooltip; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
            }
            PasswordField {
                id: password
                z: passwordErrorTooltip.visible ? 2 : 0
                objectName: "password"
                width: 700
                placeholderKey: "login_field_password"
                ErrorBubble { id: passwordErrorTooltip; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
            }
            PasswordField {
                id: repeatPassword
                z: repeatPasswordErrorTooltip.visible ? 2 : 0
                objectName: "repeatPassword"
                width: 700
                placeholderKey: "login_field_repeat_password"
                ErrorBubble { id: repeatPasswordErrorTooltip; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
            }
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
