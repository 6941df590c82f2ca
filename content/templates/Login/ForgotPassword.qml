import Plumtide.Kit

// One line for a name, to reset its password, or for an e-mail address, to be sent the name.
PopUpWindow {
    objectName: "forgotPassword"

    View { type: "ForgotPasswordView" }

    PopUpFrame {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 290 }
        width: 1000
        height: 560
        titleKey: "login_forgot_title"
        closable: false

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            spacing: 26

            BodyText { width: 760; height: 120; wrap: true; textKey: "login_forgot_desc" }
            FormField { id: inputFieldEmail; objectName: "email"; width: 700; placeholderKey: "login_field_name_or_email" }
        }
        SlabButton {
            id: buttonSend

            objectName: "send"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
            width: 400
            color: Theme.go
            icon: "mail"
            textKey: "login_btn_send"
        }
    }
}
