import Plumtide.Kit

// The settings: music, sounds and the rest on the left, where the player goes from here on the right.
PopUpWindow {
    objectName: "settingsPopUp"

    View { type: "PTDSettingsPopUpView"; property Item closeButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1440
        height: Math.max(switches.height, gridLayoutGroup.height) + 220
        titleKey: "lbl_settings_header"

        Row {
            anchors.centerIn: parent
            spacing: 56

            Column {
                id: switches

                width: 460
                spacing: 18

                // Each label rides on its switch, so that hiding the switch hides its line.
                Switch { id: musicToggle; objectName: "music"; x: switches.width - width; BodyText { x: -(switches.width - musicToggle.width); width: switches.width - musicToggle.width; height: parent.height; align: Qt.AlignLeft | Qt.AlignVCenter; size: 42; textKey: "lbl_roundmenu_music" } }
                Switch { id: soundToggle; objectName: "sound"; x: switches.width - width; BodyText { x: -(switches.width - soundToggle.width); width: switches.width - soundToggle.width; height: parent.height; align: Qt.AlignLeft | Qt.AlignVCenter; size: 42; textKey: "lbl_roundmenu_sound" } }
                Switch { id: notificationsToggle; objectName: "notifications"; x: switches.width - width; BodyText { x: -(switches.width - notificationsToggle.width); width: switches.width - notificationsToggle.width; height: parent.height; align: Qt.AlignLeft | Qt.AlignVCenter; size: 42; textKey: "lbl_settings_notifications" } }
                Switch { id: animationsEnabledToggle; objectName: "animations"; x: switches.width - width; BodyText { x: -(switches.width - animationsEnabledToggle.width); width: switches.width - animationsEnabledToggle.width; height: parent.height; align: Qt.AlignLeft | Qt.AlignVCenter; size: 42; textKey: "lbl_settings_animations" } }
            }

            Grid {
                id: gridLayoutGroup

                View { type: "GridLayoutGroup" }
                columns: 2
                spacing: 20

                SlabButton { id: profileButton; objectName: "profile"; width: 380; icon: "guest"; textKey: "lbl_settings_profile" }
                SlabButton { id: languageButton; objectName: "language"; width: 380; icon: "globe"; textKey: "lbl_settings_language" }
                SlabButton { id: helpButton; objectName: "help"; width: 380; icon: "info"; textKey: "lbl_settings_help" }
                SlabButton { id: rateUsButton; objectName: "rateUs"; width: 380; icon: "star"; textKey: "lbl_settings_rateus" }
                SlabButton { id: connectToFbButton; objectName: "connectToFb"; width: 380; icon: "facebook"; textKey: "lbl_settings_facebook" }
                SlabButton { id: signUpButton; objectName: "signUp"; width: 380; color: Theme.go; icon: "mail"; textKey: "lbl_settings_signup" }
                SlabButton { id: logoutButton; objectName: "logout"; width: 380; color: Theme.danger; textKey: "btn_logout" }
            }
        }

        // The connection's ping. The game shows none: the readout takes itself away at once.
        Item {
            anchors { left: parent.left; bottom: parent.bottom; margins: 36 }
            width: 320
            height: 48

            View {
                type: "PingShower"
                property Item text: pingText
                property var thresholds: [{pingThreshold: 100, textColor: Theme.go}, {pingThreshold: 300, textColor: Theme.gold}, {pingThreshold: 1000, textColor: Theme.danger}]
            }
            BodyText { id: pingText; anchors.fill: parent; size: 28; rich: true; align: Qt.AlignLeft }
        }
    }
}
