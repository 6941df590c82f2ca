import Plumtide.Engine
import Plumtide.Kit

// The mail is on its way: the address it went to, and a way to send it again.
PopUpWindow {
    objectName: "verifyEmail"

    View { type: "VerifyEmailPopupView"; property Item closeWindowButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1000
        height: 860
        titleKey: "lbl_verifyemail_title"

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            spacing: 26

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180; height: 180; radius: 90; color: Theme.daub; lip: 8
                Icon { anchors.centerIn: parent; name: "mail"; width: 120 }
            }
            BodyText { width: 820; wrap: true; size: 32; bold: false; textKey: "lbl_verifyemail_desc" }
            Well {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 760; height: 84; color: Theme.white
                // Plum on the white well, without the outline that would blur the address.
                Heading { id: emailText; objectName: "email"; anchors.fill: parent; size: 34; color: Theme.plum; outline: 0; drop: 0 }
            }
            Item {
                width: 820
                height: 130

                Column {
                    id: resendInfo
                    anchors.centerIn: parent
                    spacing: 14
                    BodyText { width: 820; wrap: true; size: 28; bold: false; textKey: "lbl_verifyemail_resendinfo" }
                }
                Row {
                    id: pendingPart
                    objectName: "pending"
                    anchors.centerIn: parent
                    spacing: 18
                    Spinner { width: 64; height: 64 }
                    BodyText { height: 64; size: 30; textKey: "lbl_verifyemail_pending" }
                }
                Row {
                    id: resultPart
                    objectName: "sent"
                    anchors.centerIn: parent
                    spacing: 18
                    Icon { name: "check"; width: 64 }
                    BodyText { height: 64; size: 30; textKey: "lbl_verifyemail_sent" }
                }
            }
        }
        SlabButton {
            id: resendButton

            objectName: "resend"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 420
            icon: "mail"
            textKey: "btn_resendemail"
        }
    }
}
