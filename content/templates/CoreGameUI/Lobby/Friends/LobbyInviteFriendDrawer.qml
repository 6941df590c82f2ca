import Plumtide.Kit

// The friends whom the player may invite into the party.
PopUpWindow {
    objectName: "inviteFriends"

    View { type: "InviteFriendListPopupView"; property Item closeWindowButton: frame.closeButton; property Item npcScrollView: list }

    Button { id: background; objectName: "inviteBackground"; anchors.fill: parent }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 860
        height: 820
        titleKey: "lbl_lobby_invite_title"

        ScrollView {
            anchors { fill: parent; margins: 20 }

            Column {
                id: list
                objectName: "npcs"
                width: parent.width
                spacing: 18

                View { type: "FriendsListView" }
            }
        }
    }
}
