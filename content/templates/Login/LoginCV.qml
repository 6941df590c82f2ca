import Plumtide.Kit

// Signing in with a name or an e-mail address and a password.
PopUpWindow {
    objectName: "loginCV"

    View { type: "LoginCVView"; property Item inputFieldPassword: password.field }

    PopUpFrame {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 270 }
        width: 1000
        height: 700
        titleKey: "login_signin_title"
        closable: false

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
            spacing: 22

            BodyText { width: 700; height: 50; textKey: "login_signin_desc" }
            FormField { id: inputFieldEmail; objectName: "email"; width: 700; placeholderKey: "login_field_name_or_email" }
            PasswordField { id: password; objectName: "password"; width: 700; placeholderKey: "login_field_password" }
        }
        SlabButton {
            id: buttonForgotPassword

            objectName: "forgot"
            anchors { left: parent.left; bottom: parent.bottom; margins: 40 }
            width: 420
            height: 92
            color: Theme.gold
            icon: "info"
            textKey: "login_btn_forgot"
            textSize: 32
        }
        SlabButton {
            id: buttonLogin

            objectName: "signIn"
            anchors { right: parent.right; bottom: parent.bottom; margins: 40 }
            width: 400
            color: Theme.go
            icon: "key"
            textKey: "login_btn_signin"
        }
    }
}
