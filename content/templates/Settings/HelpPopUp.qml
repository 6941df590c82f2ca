import Plumtide.Engine
import Plumtide.Kit

// Help: the questions that players often ask, a mail to support, and the live chat.
PopUpWindow {
    objectName: "helpPopUp"

    View { type: "PTDHelpPopUpView"; property Item closeButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1300
        height: 900
        titleKey: "lbl_settings_help"

        // The questions and the buttons give way to the sheet below while it shows, which would cover them by half.
        Well {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 32 }
            color: Theme.white
            visible: !mailUnavailable.visible

            ScrollView {
                id: scroll

                objectName: "scroll"
                anchors { fill: parent; margins: 24 }

                Column {
                    id: itemParent

                    width: scroll.width
                    spacing: 16
                }
            }
        }

        Row {
            id: buttons

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 40
            visible: !mailUnavailable.visible

            SlabButton { id: supportButton; objectName: "support"; width: 420; icon: "mail"; textKey: "lbl_settings_support" }
            SlabButton {
                id: liveChatButton

                objectName: "liveChat"
                width: 420
                color: Theme.go
                icon: "heart"
                textKey: "lbl_settings_livechat"

                Badge {
                    id: liveChatNotification

                    anchors { right: parent.right; top: parent.top; margins: -14 }
                    BodyText { id: liveChatNotificationText; anchors { centerIn: parent; verticalCenterOffset: -3 } color: Theme.white; size: 28 }
                }
            }
        }

        LoadingOverlay { id: loader }

        // Where the desktop opens no mail: the address and the report's id, to be written by hand.
        Slab {
            id: mailUnavailable

            objectName: "mailUnavailable"
            anchors.centerIn: parent
            width: 1040
            height: 600
            color: Theme.cream
            visible: false

            BodyText {
                id: mailUnavailableTitle

                objectName: "title"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
                width: parent.width - 80
                height: 60
                size: 46
                color: Theme.plum
                textKey: "lbl_settings_support_nomail_title"
            }
            BodyText {
                id: mailUnavailableDescription

                objectName: "description"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
                width: parent.width - 100
                height: 130
                wrap: true
                size: 32
                bold: false
                textKey: "lbl_settings_support_nomail_desc"
            }
            Well {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 260 }
                width: parent.width - 100
                height: 150
                color: Theme.white

                BodyText { id: mailUnavailableDetails; objectName: "details"; anchors { fill: parent; margins: 16 } wrap: true; size: 32 }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                spacing: 40

                SlabButton {
                    objectName: "copy"
                    width: 360
                    color: Theme.action
                    textKey: "lbl_settings_support_copy"

                    View { type: "ButtonWithCopyText"; property Item text: mailUnavailableDetails }
                }
                SlabButton { id: mailUnavailableClose; objectName: "ok"; width: 360; color: Theme.go; textKey: "btn_ok" }
            }
        }
    }
}
