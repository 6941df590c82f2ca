import Plumtide.Engine
import Plumtide.Kit

// The player's own profile in brief: the avatar, which a tap changes, the name, the id and the balance.
PopUpWindow {
    objectName: "defaultProfile"

    View { type: "DefaultProfilePopUpView"; property Item closeButton: frame.closeButton }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 760
        height: 760
        titleKey: "profile_title"

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 56 }
            spacing: 18

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260; height: 260; radius: 130; color: Theme.daub; lip: 0; shadow: 6
                Picture { id: avatarImage; objectName: "avatar"; anchors { fill: parent; margins: 12 } source: "Avatars/default_user"; radius: width / 2 }
                IconButton { id: avatarButton; objectName: "changeAvatar"; anchors { right: parent.right; bottom: parent.bottom; margins: -6 } icon: "plus"; width: 88 }
            }
            BodyText { id: userNameText; objectName: "userName"; width: 600; size: 46; minimumSize: 32; elide: true; color: Theme.plum }
            BodyText { id: userIdText; objectName: "userId"; width: 600; size: 30 }
            // The balance, which answers a tap.
            Button {
                id: balanceButton

                objectName: "balance"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                height: 84

                Well { anchors { fill: parent; margins: 9; leftMargin: 36 } color: Theme.ink; radius: height / 2 }
                BodyText { id: currencyAmountText; objectName: "balanceAmount"; anchors { fill: parent; leftMargin: 96; rightMargin: 28 } align: Qt.AlignRight; color: Theme.white; size: 38 }
                Icon { width: 84; name: "coin" }
            }
        }
    }
}
