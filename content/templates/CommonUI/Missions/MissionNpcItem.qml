import Plumtide.Kit

// The townsperson who gives a mission: the portrait with the friendship ring, and a bubble that cheers a completion.
Item {
    id: giver

    width: 150
    height: 150

    View {
        type: "MissionNpcItem"
        property Item friendAvatarComponentView: avatar
        property Item speechBubbleObject: bubble
        property Item speechBubbleText: bubbleText
    }

    Item {
        id: avatar

        objectName: "giver"
        anchors.fill: parent

        View {
            type: "FriendAvatarComponentView"
            property Item avatarImg: playerPicture
            property Item npcAvatarImg: npcPicture
            property Item levelFillComponent: ring
        }

        Slab { anchors.fill: parent; radius: width / 2; color: Theme.cream; lip: 0; shadow: 4 }
        Item {
            id: avatarContainer
            anchors { fill: parent; margins: 10 }
            visible: false
            Picture { id: playerPicture; anchors.fill: parent; radius: width / 2; source: "Avatars/default_user" }
        }
        Item {
            id: npcAvatarContainer
            anchors { fill: parent; margins: 10 }
            Picture { id: npcPicture; anchors.fill: parent; radius: width / 2; mode: Picture.Cover }
        }
        LevelRing { id: ring; anchors { right: parent.right; bottom: parent.bottom; margins: -12 } width: 64; color: Theme.daub }
        Item {
            id: experienceContainer
            anchors { right: parent.right; bottom: parent.bottom; margins: -10 }
            width: 56; height: 56
            visible: false
            Slab { anchors.fill: parent; radius: 28; color: Theme.action; lip: 0; shadow: 0; outline: 3 }
            Heading { id: experienceText; anchors.fill: parent; size: 26 }
        }
    }
    Slab {
        id: bubble

        objectName: "speechBubble"
        // Beside the giver's head, within the mission's row, so that a list does not cut it off, and clear of the
        // row's objective.
        anchors { left: parent.right; leftMargin: -30; top: parent.top; topMargin: -20 }
        width: 210
        height: 70
        radius: 35
        color: Theme.white
        visible: false

        Heading { id: bubbleText; anchors { fill: parent; margins: 12 } size: 32; outline: 0; drop: 0; textKey: "missions_giver_cheer" }
    }
}
