import Plumtide.Kit

// A friend who can be invited.
Button {
    id: entry

    objectName: "npc_" + friendName.text.toLowerCase().replace(/[^a-z]/g, "")
    width: 720
    height: 140
    scale: down ? 0.97 : 1

    View { type: "FriendListItem"; property Item button: entry; property Item friendAvatarComponentView: avatar }

    Slab { anchors.fill: parent; color: Theme.white; radius: 36; lip: 8; shadow: 4 }
    FriendAvatar { id: avatar; x: 20; anchors.verticalCenter: parent.verticalCenter }
    BodyText {
        id: friendName
        anchors { left: parent.left; leftMargin: 160; right: parent.right; rightMargin: 240; verticalCenter: parent.verticalCenter }
        size: 40
        elide: true
        align: Qt.AlignLeft | Qt.AlignVCenter
    }
    Slab {
        id: invite
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 200; height: 90
        color: Theme.go
        radius: 45
        gloss: true
        Heading { anchors { fill: parent; bottomMargin: 8 } size: 36; textKey: "btn_invite" }
    }
}
