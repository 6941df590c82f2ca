import Plumtide.Engine
import Plumtide.Kit

// What the account is linked to, and how to undo it: unlink a provider, link Facebook, or delete the account.
PopUpWindow {
    objectName: "accountSettings"

    View { type: "PTDAccountSettingsPopUpView"; property Item closeWindowButton: frame.closeButton; property Item unlinkSsoButton: unlinkSsoButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 900
        height: buttons.height + 330
        titleKey: "lbl_accountsettings_title"

        BodyText { id: description; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } width: 760; wrap: true; size: 32; bold: false; textKey: "lbl_accountsettings_desc" }

        Column {
            id: buttons

            anchors { horizontalCenter: parent.horizontalCenter; top: description.bottom; topMargin: 40 }
            spacing: 24

            SlabButton { id: connectToFacebookButton; objectName: "connectToFacebook"; width: 560; icon: "facebook"; textKey: "lbl_settings_facebook" }
            AccountSettingsUnlinkButton { id: unlinkSsoButton }
            SlabButton { id: deleteAccountButton; objectName: "deleteAccount"; width: 560; color: Theme.danger; icon: "close"; textKey: "btn_deleteaccount" }
        }
    }
}
