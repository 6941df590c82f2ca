import Plumtide.Engine
import Plumtide.Kit

// The account at a glance: its id, its name and its e-mail address.
PopUpWindow {
    objectName: "miniProfile"

    View { type: "MiniProfileView"; property Item closeWindowButton: frame.closeButton; property bool closeOnClickOutside: true }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 820
        height: 520
        titleKey: "profile_title"

        Well {
            anchors { fill: parent; margins: 56; topMargin: 64 }

            Grid {
                anchors.centerIn: parent
                columns: 2
                columnSpacing: 32
                rowSpacing: 26

                BodyText { width: 220; size: 32; align: Qt.AlignLeft; textKey: "profile_mini_id" }
                BodyText { id: userIdText; objectName: "userId"; width: 360; size: 32; color: Theme.plum; align: Qt.AlignLeft }
                BodyText { width: 220; size: 32; align: Qt.AlignLeft; textKey: "profile_mini_name" }
                BodyText { id: userNameText; objectName: "userName"; width: 360; size: 32; elide: true; color: Theme.plum; align: Qt.AlignLeft }
                BodyText { width: 220; size: 32; align: Qt.AlignLeft; textKey: "profile_mini_email" }
                BodyText { id: emailText; objectName: "email"; width: 360; size: 28; color: Theme.plum; align: Qt.AlignLeft }
            }
        }
    }
}
