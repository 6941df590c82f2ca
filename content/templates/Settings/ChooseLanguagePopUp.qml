import Plumtide.Engine
import Plumtide.Kit

// The languages that the game speaks; the chosen one is lit.
PopUpWindow {
    objectName: "languagePopUp"

    View { type: "PTDLanguagePopUpView"; property Item closeButton: frame.closeButton }

    ToggleGroup { id: toggleGroup }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 720
        height: Math.max(itemParent.height, 120) + 200
        titleKey: "lbl_settings_language"

        Column {
            id: itemParent

            anchors.centerIn: parent
            width: 520
            spacing: 20
        }
    }
}
