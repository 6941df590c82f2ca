import Plumtide.Kit

// The HUD of a friend's clubhouse: a name plate at the top, and the way home.
Item {
    objectName: "friendClubhouseHud"
    anchors.fill: parent

    View { type: "FriendClubhouseHudView"; property Item backKeyButton: backButton }

    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: 900
        height: 200
        color: Theme.plum
        lip: 14
        shadow: 14

        Well {
            x: 26; y: 22; width: 140; height: 140
            radius: 70
            color: Theme.cream

            Picture { id: friendAvatar; objectName: "avatar"; anchors { fill: parent; margins: 8 } radius: 62; source: "Avatars/default_user_blue" }
        }
        Heading {
            id: titleText

            objectName: "title"
            x: 190; y: 20; width: 680; height: 86
            size: 60
            align: Qt.AlignLeft | Qt.AlignVCenter
        }
        Row {
            x: 190; y: 108
            spacing: 14

            Icon { name: "gift"; width: 60; anchors.verticalCenter: parent.verticalCenter }
            BodyText {
                id: amountText

                objectName: "gifts"
                width: 600; height: 60
                size: 38
                color: Theme.gold
                align: Qt.AlignLeft | Qt.AlignVCenter
            }
        }
    }

    IconButton {
        id: backButton

        objectName: "back"
        anchors { left: parent.left; leftMargin: 48; bottom: parent.bottom; bottomMargin: 54 }
        width: 150
        radius: width / 2
        icon: "home"
        color: Theme.go
    }
}
