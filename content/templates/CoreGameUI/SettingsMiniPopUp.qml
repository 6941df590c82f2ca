import Plumtide.Kit

PopUpWindow {
    objectName: "settingsMenu"

    View { type: "GameSettingsMenuView"; property Item closeMenuButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 760
        height: column.height + 210
        titleKey: "lbl_roundmenu_header"

        Column {
            id: column

            anchors.centerIn: parent
            width: 560
            spacing: 22

            Row {
                BodyText { width: column.width - musicToggle.width; height: musicToggle.height; align: Qt.AlignLeft | Qt.AlignVCenter; size: 44; textKey: "lbl_roundmenu_music" }
                Switch { id: musicToggle; objectName: "music" }
            }
            Row {
                BodyText { width: column.width - soundToggle.width; height: soundToggle.height; align: Qt.AlignLeft | Qt.AlignVCenter; size: 44; textKey: "lbl_roundmenu_sound" }
                Switch { id: soundToggle; objectName: "sound" }
            }
            SlabButton { id: goToLobbyButton; objectName: "lobby"; width: column.width; icon: "left"; textKey: "lbl_roundmenu_lobby" }
            SlabButton { id: goToClubhouseButton; objectName: "clubhouse"; width: column.width; icon: "home"; textKey: "lbl_roundmenu_clubhouse" }
            SlabButton { id: logoutGameButton; objectName: "logout"; width: column.width; color: Theme.danger; textKey: "btn_logout" }
        }
    }
}
