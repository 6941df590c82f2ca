import Plumtide.Kit

// One user of a friend list: the picture, the name, when they were last here, and what can be done.
Item {
    id: row

    objectName: "user_" + friendNameText.text
    width: parent ? parent.width : 1160
    height: 136

    View {
        type: "FriendListElementComponent"
        property Item avatar: playerPicture
    }

    Button {
        id: friendButton
        objectName: "open"
        anchors.fill: parent
        yieldsToDrag: true
        scale: down ? 0.98 : 1

        Slab { anchors { fill: parent; bottomMargin: 8 } color: Theme.white; radius: 36; lip: 8; shadow: 4 }
    }

    Item {
        id: picture
        x: 18; y: 10
        width: 108; height: 108

        Slab { anchors.fill: parent; radius: width / 2; color: Theme.cream; lip: 0; shadow: 4 }
        Picture { id: playerPicture; anchors { fill: parent; margins: 8 } radius: width / 2; source: "Avatars/default_user" }
        Item {
            id: npcAvatarContainer
            anchors { fill: parent; margins: 8 }
            Picture { id: npcAvatarImage; objectName: "portrait"; anchors.fill: parent; radius: width / 2; mode: Picture.Cover }
        }
        Item {
            objectName: "friendship"
            anchors { right: parent.right; bottom: parent.bottom; margins: -12 }
            width: 54; height: 54
            Icon { anchors.fill: parent; name: "heart" }
            Heading { id: friendshipLevel; objectName: "level"; anchors { fill: parent; bottomMargin: 4 } size: 26 }
        }
        Item {
            anchors { right: parent.right; bottom: parent.bottom; margins: -10 }
            width: 48; height: 48
            Slab { anchors.fill: parent; radius: 24; color: Theme.action; lip: 0; shadow: 0; outline: 3 }
            Heading { id: playerLevel; anchors.fill: parent; size: 26 }
        }
    }

    BodyText {
        id: friendNameText
        objectName: "name"
        anchors { left: parent.left; leftMargin: 152; right: actions.left; rightMargin: 16; top: parent.top; topMargin: 16 }
        height: 54
        size: 40
        rich: true
        elide: true
        align: Qt.AlignLeft | Qt.AlignVCenter
    }
    BodyText {
        id: onlineStatusText
        objectName: "status"
        anchors { left: friendNameText.left; right: friendNameText.right; top: friendNameText.bottom }
        height: 42
        size: 28
        color: Theme.plum
        align: Qt.AlignLeft | Qt.AlignVCenter
    }

    Row {
        id: actions
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        layoutDirection: Qt.RightToLeft
        spacing: 14

        SlabButton { id: removeButton; objectName: "remove"; width: 96; height: 96; icon: "close"; color: Theme.danger }
        SlabButton { id: visitButton; objectName: "visit"; width: 96; height: 96; icon: "home"; color: Theme.action }
        SlabButton { id: receiveGiftButton; objectName: "receiveGift"; width: 240; height: 96; icon: "gift"; textKey: "btn_friend_open_gift"; color: Theme.gold }
        SlabButton { id: sendGiftButton; objectName: "sendGift"; width: 240; height: 96; icon: "gift"; textKey: "btn_friend_send_gift"; color: Theme.go }
        SlabButton { id: declineButton; objectName: "decline"; width: 96; height: 96; icon: "close"; color: Theme.danger }
        SlabButton { id: acceptButton; objectName: "accept"; width: 260; height: 96; icon: "check"; textKey: "btn_friend_accept"; color: Theme.go }
        SlabButton { id: cancelRequestButton; objectName: "withdraw"; width: 290; height: 96; textKey: "btn_friend_withdraw"; color: Theme.danger }
        SlabButton { id: inviteButton; objectName: "invite"; width: 290; height: 96; icon: "plus"; textKey: "btn_friend_add"; color: Theme.go }
    }
}
