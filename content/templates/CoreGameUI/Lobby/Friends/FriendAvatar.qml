import Plumtide.Kit

// A friend's round portrait, with the friendship ring of an NPC or the level of a player.
Item {
    id: avatar

    width: 110
    height: 110

    View {
        type: "FriendAvatarComponentView"
        property Item avatarImg: playerPicture
        property Item npcAvatarImg: npcPicture
        property Item levelFillComponent: ring
    }

    Slab { anchors.fill: parent; radius: width / 2; color: Theme.cream; lip: 0; shadow: 4 }
    Item {
        id: avatarContainer
        anchors { fill: parent; margins: 8 }
        Picture { id: playerPicture; anchors.fill: parent; radius: width / 2; source: "Avatars/default_user" }
    }
    Item {
        id: npcAvatarContainer
        anchors { fill: parent; margins: 8 }
        Picture { id: npcPicture; anchors.fill: parent; radius: width / 2; mode: Picture.Cover }
    }
    LevelRing { id: ring; anchors { right: parent.right; bottom: parent.bottom; margins: -14 } width: 50; color: Theme.daub }
    Item {
        id: experienceContainer
        anchors { right: parent.right; bottom: parent.bottom; margins: -10 }
        width: 46; height: 46
        Slab { anchors.fill: parent; radius: 23; color: Theme.action; lip: 0; shadow: 0; outline: 3 }
        Heading { id: experienceText; anchors.fill: parent; size: 24 }
    }
}
