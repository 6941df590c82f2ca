import Plumtide.Kit

// Where the player picks how to play: as a guest at once, with an account, or with Facebook or Apple.
PopUpWindow {
    objectName: "loginMain"

    View { type: "LoginMainView" }

    PopUpFrame {
        id: frame

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        width: 1000
        height: 740
        titleKey: "login_welcome_title"
        closable: false

        BodyText {
            id: greeting

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30; topMargin: 26 }
            height: 50
            textKey: "login_welcome_desc"
        }
        SlabButton {
            id: buttonGuestLogin

            objectName: "guest"
            anchors { horizontalCenter: parent.horizontalCenter; top: greeting.bottom; topMargin: 20 }
            width: 760
            height: 112
            color: Theme.go
            icon: "guest"
            textKey: "login_btn_guest"
            textSize: 50
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: buttonGuestLogin.bottom; topMargin: 22 }
            spacing: 20

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                SlabButton { id: buttonCVLogin; objectName: "signIn"; width: 368; icon: "key"; textKey: "login_btn_signin"; textSize: 38 }
                SlabButton { id: buttonCreateCVUser; objectName: "create"; width: 368; color: Theme.daub; icon: "newcomer"; textKey: "login_btn_create"; textSize: 38 }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                SlabButton { id: buttonFBLogin; objectName: "facebook"; width: 368; color: Theme.plum; icon: "facebook"; textKey: "login_btn_facebook"; textSize: 38 }
                SlabButton { id: buttonAppleLogin; objectName: "apple"; width: 368; color: Theme.ink; icon: "apple"; textKey: "login_btn_apple"; textSize: 38 }
            }
        }
        SlabButton {
            id: buttonTerms

            objectName: "terms"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            width: 460
            height: 88
            color: Theme.gold
            icon: "scroll"
            textKey: "login_btn_terms"
            textSize: 32
        }
    }
}
