import Plumtide.Kit

// A mail with a reward: who sent it, what it says, what it gives, and how long it stays.
Item {
    id: row

    objectName: "mail_" + headLineText.text
    width: parent ? parent.width : 1400
    height: Math.max(content.height, 120) + 30

    View { type: "PTDMailControllerView" }
    View { type: "PTDMailControllerViewExtension" }

    Slab { anchors { fill: parent; bottomMargin: 8 } color: Theme.white; radius: 36; lip: 8; shadow: 4 }
    Slab {
        id: greyPanel
        anchors { fill: parent; bottomMargin: 8 }
        color: Theme.creamBed
        radius: 36
        lip: 0
        shadow: 0
        opacity: 0.55
        visible: false
    }

    Item {
        x: 22; y: 16
        width: 112; height: 112

        Slab { anchors.fill: parent; radius: width / 2; color: Theme.cream; lip: 0; shadow: 4 }
        Icon { id: iconImage; anchors { fill: parent; margins: 22 } name: "mail" }
    }
    Item {
        id: npcAvatar
        x: 22; y: 16
        width: 112; height: 112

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
            visible: false
            Picture { id: playerPicture; anchors.fill: parent; radius: width / 2; source: "Avatars/default_user" }
        }
        Item {
            id: npcAvatarContainer
            anchors { fill: parent; margins: 8 }
            Picture { id: npcPicture; objectName: "sender"; anchors.fill: parent; radius: width / 2; mode: Picture.Cover }
        }
        LevelRing { id: ring; opacity: 0; width: 1 }
        Item {
            id: experienceContainer
            opacity: 0
            Heading { id: experienceText }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; leftMargin: 160; right: actions.left; rightMargin: 16; top: parent.top; topMargin: 12 }
        height: 120

        View { type: "CustomVerticalLayout"; property real spacing: 6 }

        Heading {
            id: headLineText
            objectName: "headline"
            width: content.width
            height: 56
            size: 38
            rich: true
            color: Theme.plum
            outline: 0
            drop: 0
            align: Qt.AlignLeft | Qt.AlignVCenter
        }
        BodyText {
            id: bodyText
            objectName: "body"
            width: content.width
            height: 44
            size: 30
            rich: true
            wrap: true
            clip: true
            align: Qt.AlignLeft | Qt.AlignTop
        }
        Picture { id: bodyIcon; objectName: "bodyIcon"; width: content.width; height: 200; mode: Picture.Fit; visible: false }
        Item {
            id: rewardsOverview
            width: content.width
            height: 150
            Row { id: rewardsParent; objectName: "rewards"; anchors.verticalCenter: parent.verticalCenter; spacing: 14 }
        }
        BodyText {
            id: expirationDateText
            objectName: "expires"
            width: content.width
            height: 36
            size: 26
            color: Theme.plum
            align: Qt.AlignLeft | Qt.AlignVCenter
        }
    }

    Row {
        id: actions
        anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 22 }
        layoutDirection: Qt.RightToLeft
        spacing: 14

        SlabButton { id: deleteButton; objectName: "delete"; width: 96; height: 96; icon: "close"; color: Theme.danger }
        SlabButton { id: readButton; objectName: "read"; width: 96; height: 96; icon: "eye"; color: Theme.action }
        SlabButton { id: hideButton; objectName: "hide"; width: 96; height: 96; icon: "eyeshut"; color: Theme.action; visible: false }
        SlabButton { id: claimRewardButton; objectName: "claim"; width: 230; height: 96; icon: "gift"; textKey: "mailbox_claim"; color: Theme.go }
    }
}
