import Plumtide.Engine
import Plumtide.Kit

// The form of the registration bonus: who the player is on the left, the address and the password on the right.
PopUpWindow {
    objectName: "completeProfile"

    View {
        type: "CompleteProfilePopupView"
        property Item closeWindowButton: frame.closeButton
        property Item firstNameInputField: firstName.input
        property Item lastNameInputField: lastName.input
        property Item phoneNumberInputField: phoneNumber.input
        property Item phoneNumberPlaceholder: phoneNumber.input.hintLabel
        property Item dayInputField: day.input
        property Item monthInputField: month.input
        property Item yearInputField: year.input
        property Item emailInputField: email.input
        property Item passwordInputField: password.field.input
        property Item confirmPasswordInputField: confirmPassword.field.input
        property Item registerButtonLabel: registerButton.label
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1560
        height: 900
        titleKey: "lbl_completeprofile_title"

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            spacing: 80

            Column {
                width: 660
                spacing: 14

                BodyText { id: genderLabel; width: parent.width; size: 30; align: Qt.AlignLeft }
                Row {
                    spacing: 24
                    CheckBox { id: maleToggle; objectName: "male" }
                    BodyText { height: maleToggle.height; size: 32; bold: false; textKey: "lbl_gender_male" }
                    Item { width: 40; height: 1 }
                    CheckBox { id: femaleToggle; objectName: "female" }
                    BodyText { height: femaleToggle.height; size: 32; bold: false; textKey: "lbl_gender_female" }
                }
                BodyText { id: firstNameLabel; width: parent.width; size: 30; align: Qt.AlignLeft }
                FormField {
                    id: firstName
                    objectName: "firstName"
                    z: firstNameTooltip.visible ? 2 : 0
                    width: parent.width
                    ErrorBubble { id: firstNameTooltip; objectName: "error"; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
                }
                // Room for the error while it shows, so that it covers nothing below.
                Item { width: 1; height: firstNameTooltip.height; visible: firstNameTooltip.visible }
                BodyText { id: lastNameLabel; width: parent.width; size: 30; align: Qt.AlignLeft }
                FormField {
                    id: lastName
                    objectName: "lastName"
                    z: lastNameTooltip.visible ? 2 : 0
                    width: parent.width
                    ErrorBubble { id: lastNameTooltip; objectName: "error"; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
                }
                // Room for the error while it shows, so that it covers nothing below.
                Item { width: 1; height: lastNameTooltip.height; visible: lastNameTooltip.visible }
                BodyText { id: phoneNumberLabel; width: parent.width; size: 30; align: Qt.AlignLeft }
                FormField {
                    id: phoneNumber
                    objectName: "phoneNumber"
                    z: phoneNumberTooltip.visible ? 2 : 0
                    width: parent.width
                    maximumLength: 24
                    ErrorBubble { id: phoneNumberTooltip; objectName: "error"; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
                }
            }

            Column {
                width: 660
                spacing: 14

                BodyText { id: birthdayLabel; width: parent.width; size: 30; align: Qt.AlignLeft }
                Row {
                    z: birthDateTooltip.visible ? 2 : 0
                    spacing: 20
                    FormField { id: day; objectName: "day"; width: 150; maximumLength: 2; placeholderKey: "lbl_birthday_day" }
                    FormField { id: month; objectName: "month"; width: 150; maximumLength: 2; placeholderKey: "lbl_birthday_month" }
                    FormField {
                        id: year
                        objectName: "year"
                        width: 220
                        maximumLength: 4
                        placeholderKey: "lbl_birthday_year"
                        ErrorBubble { id: birthDateTooltip; objectName: "error"; anchors { right: parent.right; top: parent.bottom; topMargin: 2 } }
                    }
                }
                // Room for the error while it shows, so that it covers nothing below.
                Item { width: 1; height: birthDateTooltip.height; visible: birthDateTooltip.visible }
                BodyText { id: emailPasswordLabel; width: parent.width; size: 30; align: Qt.AlignLeft }
                FormField {
                    id: email
                    objectName: "email"
                    z: emailTooltip.visible ? 2 : 0
                    width: parent.width
                    placeholderKey: "login_field_email"
                    ErrorBubble { id: emailTooltip; objectName: "error"; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
                }
                // Room for the error while it shows, so that it covers nothing below.
                Item { width: 1; height: emailTooltip.height; visible: emailTooltip.visible }
                PasswordField {
                    id: password
                    objectName: "password"
                    z: passwordTooltip.visible ? 2 : 0
                    width: parent.width
                    placeholderKey: "login_field_password"
                    ErrorBubble { id: passwordTooltip; objectName: "error"; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
                }
                // Room for the error while it shows, so that it covers nothing below.
                Item { width: 1; height: passwordTooltip.height; visible: passwordTooltip.visible }
                PasswordField {
                    id: confirmPassword
                    objectName: "confirmPassword"
                    z: confirmPasswordTooltip.visible ? 2 : 0
                    width: parent.width
                    placeholderKey: "login_field_repeat_password"
                    ErrorBubble { id: confirmPasswordTooltip; objectName: "error"; anchors { left: parent.left; top: parent.bottom; topMargin: 2 } }
                }
            }
        }

        SlabButton {
            id: registerButton

            objectName: "register"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 420
            color: Theme.go
            icon: "check"
            textKey: "login_btn_register"
        }
    }
}
