import Plumtide.Kit

// The terms of service and the privacy notice, each of which can be folded away.
PopUpWindow {
    objectName: "termsPopUp"

    View { type: "TermsOfServicePopupView"; property Item closeWindowButton: frame.closeButton; property bool closeOnClickOutside: true }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1240
        height: 860
        titleKey: "login_terms_title"

        Row {
            id: toggles

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            spacing: 60

            Row {
                spacing: 14
                CheckBox { id: termsOfServiceToggle; objectName: "termsToggle"; isOn: true }
                BodyText { anchors.verticalCenter: parent.verticalCenter; textKey: "login_terms_tos" }
            }
            Row {
                spacing: 14
                CheckBox { id: privacyNoticeToggle; objectName: "privacyToggle"; isOn: true }
                BodyText { anchors.verticalCenter: parent.verticalCenter; textKey: "login_terms_privacy" }
            }
        }
        Well {
            anchors { left: parent.left; right: parent.right; top: toggles.bottom; bottom: parent.bottom; margins: 30; topMargin: 20 }
            color: Theme.white
            radius: 24

            ScrollView {
                id: scroll

                objectName: "scroll"
                anchors { fill: parent; margins: 20 }

                Column {
                    width: scroll.width
                    spacing: 30

                    BodyText { id: termsOfServiceText; objectName: "tos"; width: parent.width; wrap: true; rich: true; size: 30; align: Qt.AlignLeft | Qt.AlignTop }
                    BodyText { id: privacyNoticeText; objectName: "privacy"; width: parent.width; wrap: true; rich: true; size: 30; align: Qt.AlignLeft | Qt.AlignTop }
                }
            }
        }
    }
}
