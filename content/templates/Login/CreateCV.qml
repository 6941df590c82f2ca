import Plumtide.Kit

// A new account of the player's own: a name, an e-mail address and a password typed twice.
PopUpWindow {
    objectName: "createAccount"

    View {
        type: "CreateCorvaneUserView"
        property Item inputFieldPassword: password.field
        property Item inputFieldRepeatPassword: repeatPassword.field
    }

    // The tallest of the login's forms: it keeps clear of the line at the bottom of the screen that says what went
    // wrong, at the widest shape too.
    PopUpFrame {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        width: 1000
        height: 710
        titleKey: "login_create_title"
        closable: false

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
            spacing: 14

            FormField { id: inputFieldUsername; objectName: "name"; width: 700; placeholderKey: "login_field_name" }
            FormField { id: inputFieldEmail; objectName: "email"; width: 700; placeholderKey: "login_field_email" }
            PasswordField { id: password; objectName: "password"; width: 700; placeholderKey: "login_field_password" }
            PasswordField { id: repeatPassword; objectName: "repeatPassword"; width: 700; placeholderKey: "login_field_repeat_password" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            spacing: 20

            SlabButton { id: buttonTerms; objectName: "terms"; width: 270; height: 96; color: Theme.gold; icon: "scroll"; textKey: "login_btn_terms_short"; textSize: 32 }
            SlabButton { id: buttonFBSignIn; objectName: "facebook"; width: 270; height: 96; color: Theme.plum; icon: "facebook"; textKey: "login_btn_facebook"; textSize: 32 }
            SlabButton { id: buttonCreate; objectName: "create"; width: 330; height: 96; color: Theme.go; icon: "check"; textKey: "login_btn_create_go"; textSize: 36 }
        }
    }
}
