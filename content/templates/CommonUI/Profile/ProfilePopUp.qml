import Plumtide.Engine
import Plumtide.Kit

// A player's profile: who they are on the left, what their clubhouse holds on the right.
PopUpWindow {
    objectName: "profileScreen"

    View {
        type: "PTDProfileScreenView"
        property Item closeButton: frame.closeButton
        property var lastObtainedItemImages: [item0, item1, item2, item3, item4]
    }

    PopUpFrame {
        id: frame

        anchors.centerIn: parent
        width: 1500
        height: 880
        titleKey: "profile_title"

        // Who: the avatar, the name, the id and the level.
        Column {
            id: who

            anchors { left: parent.left; top: parent.top; leftMargin: 48; topMargin: 44 }
            width: 420
            spacing: 14

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260; height: 260; radius: 130; color: Theme.daub; lip: 0; shadow: 6
                Picture { id: avatarImage; objectName: "avatar"; anchors { fill: parent; margins: 12 } source: "Avatars/default_user"; radius: width / 2 }
                IconButton { id: editAvatarButton; objectName: "editAvatar"; anchors { left: parent.left; bottom: parent.bottom; margins: -6 } icon: "plus"; width: 88 }
                Slab {
                    anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                    width: 96; height: 96; radius: 48; color: Theme.gold; lip: 6
                    Icon { anchors.centerIn: parent; width: 84; name: "star" }
                    Heading { id: levelText; objectName: "level"; anchors { centerIn: parent; verticalCenterOffset: 4 } size: 32 }
                }
            }
            Item {
                width: parent.width
                height: 64
                // Clear of the pencil on either side, so that a short name stays in the middle.
                BodyText { id: userNameText; objectName: "userName"; anchors { fill: parent; leftMargin: 84; rightMargin: 84 } size: 46; minimumSize: 32; elide: true; color: Theme.plum }
                IconButton { id: userNameButton; objectName: "rename"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "edit"; width: 72 }
            }
            BodyText { id: userNameHintText; objectName: "renameHint"; width: parent.width; size: 26; bold: false }
            BodyText { id: userIdText; objectName: "userId"; width: parent.width; size: 30 }
            Column {
                id: userPanel

                width: parent.width
                spacing: 16

                SlabButton { id: inventoryButton; objectName: "inventory"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; icon: "bag"; textKey: "profile_inventory" }
                SlabButton { id: accountSettingsButton; objectName: "accountSettings"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 92; icon: "gear"; textKey: "profile_accountsettings"; textSize: 30 }
            }
            // Another player's: the friendship, and a visit to a friend's clubhouse.
            Column {
                id: friendPanel

                width: parent.width
                spacing: 16

                SlabButton {
                    id: inviteButton

                    objectName: "friendship"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 360
                    color: removeFriendMark.visible ? Theme.danger : Theme.action
                    textSize: 30

                    Row {
                        anchors { centerIn: parent; verticalCenterOffset: -6 }
                        spacing: 12
                        Row { id: addFriendMark; objectName: "add"; spacing: 10; Icon { name: "plus"; width: 54 } Heading { size: 32; textKey: "profile_friend_add" } }
                        Row { id: pendingFriendMark; objectName: "pending"; spacing: 10; Icon { name: "clock"; width: 54 } Heading { size: 32; textKey: "profile_friend_pending" } }
                        Row { id: removeFriendMark; objectName: "remove"; spacing: 10; Icon { name: "close"; width: 54 } Heading { size: 32; textKey: "profile_friend_remove" } }
                    }
                }
                SlabButton { id: visitButton; objectName: "visit"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; color: Theme.go; icon: "home"; textKey: "profile_friend_visit" }
            }
        }

        // What: the clubhouse, the games and the belongings.
        Well {
            id: facts

            anchors { left: who.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 40; rightMargin: 40; topMargin: 40; bottomMargin: 40 }
            color: Theme.white

            Column {
                anchors { fill: parent; margins: 32 }
                spacing: 18

                Item {
                    width: parent.width
                    height: Math.max(clubHouseNameText.height, 72)
                    BodyText { id: clubHouseNameText; objectName: "clubHouseName"; anchors { left: parent.left; right: clubHouseNameButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter } size: 42; elide: true; color: Theme.plum; align: Qt.AlignLeft }
                    IconButton { id: clubHouseNameButton; objectName: "editClubHouseName"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "edit"; width: 72 }
                }
                BodyText { id: cupNameText; objectName: "cupName"; width: parent.width; size: 30; align: Qt.AlignLeft }
                Item {
                    id: aboutMeSection
                    width: parent.width
                    height: visible ? Math.max(aboutMeText.height, 72) : 0
                    BodyText { id: aboutMeText; objectName: "aboutMe"; anchors { left: parent.left; right: aboutMeTextButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter } size: 30; bold: false; wrap: true; align: Qt.AlignLeft; textKey: "profile_aboutme_empty" }
                    IconButton { id: aboutMeTextButton; objectName: "editAboutMe"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "edit"; width: 72 }
                }
                // While the registration bonus can be had, in place of the about-me text.
                Item {
                    id: completeProfileSection
                    visible: false
                    width: parent.width
                    height: visible ? 92 : 0
                    Icon { id: completeProfileIcon; anchors.verticalCenter: parent.verticalCenter; name: "gift"; width: 64 }
                    BodyText { anchors { left: completeProfileIcon.right; leftMargin: 14; right: completeProfileButton.left; rightMargin: 14; verticalCenter: parent.verticalCenter } size: 28; bold: false; wrap: true; align: Qt.AlignLeft; textKey: "profile_completeprofile_desc" }
                    SlabButton { id: completeProfileButton; objectName: "completeProfile"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 300; height: 88; color: Theme.go; textSize: 30; textKey: "profile_completeprofile" }
                }

                Row {
                    width: parent.width
                    spacing: 40
                    Column {
                        width: (parent.width - 40) / 2
                        spacing: 8
                Item {
                    width: parent.width; height: 60
                    Icon { id: bingosWonTextIcon; anchors.verticalCenter: parent.verticalCenter; width: 52; name: "star" }
                    BodyText { objectName: "bingosWonLabel"; anchors { left: bingosWonTextIcon.right; leftMargin: 14; right: bingosWonText.left; rightMargin: 14; top: parent.top; bottom: parent.bottom } size: 30; wrap: true; align: Qt.AlignLeft | Qt.AlignVCenter; textKey: "profile_bingos_won" }
                    BodyText { id: bingosWonText; objectName: "bingosWon"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 36; color: Theme.plum; align: Qt.AlignRight }
                }
                Item {
                    width: parent.width; height: 60
                    Icon { id: itemsOwnedTextIcon; anchors.verticalCenter: parent.verticalCenter; width: 52; name: "home" }
                    BodyText { objectName: "itemsOwnedLabel"; anchors { left: itemsOwnedTextIcon.right; leftMargin: 14; right: itemsOwnedText.left; rightMargin: 14; top: parent.top; bottom: parent.bottom } size: 30; wrap: true; align: Qt.AlignLeft | Qt.AlignVCenter; textKey: "profile_items_owned" }
                    BodyText { id: itemsOwnedText; objectName: "itemsOwned"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 36; color: Theme.plum; align: Qt.AlignRight }
                }
                    }
                    Column {
                        width: (parent.width - 40) / 2
                        spacing: 8
                Item {
                    width: parent.width; height: 60
                    Icon { id: bingosCalledTextIcon; anchors.verticalCenter: parent.verticalCenter; width: 52; name: "bolt" }
                    BodyText { objectName: "bingosCalledLabel"; anchors { left: bingosCalledTextIcon.right; leftMargin: 14; right: bingosCalledText.left; rightMargin: 14; top: parent.top; bottom: parent.bottom } size: 30; wrap: true; align: Qt.AlignLeft | Qt.AlignVCenter; textKey: "profile_bingos_called" }
                    BodyText { id: bingosCalledText; objectName: "bingosCalled"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 36; color: Theme.plum; align: Qt.AlignRight }
                }
                Item {
                    width: parent.width; height: 60
                    Icon { id: estimatedWorthTextIcon; anchors.verticalCenter: parent.verticalCenter; width: 52; name: "coin" }
                    BodyText { objectName: "estimatedWorthLabel"; anchors { left: estimatedWorthTextIcon.right; leftMargin: 14; right: estimatedWorthText.left; rightMargin: 14; top: parent.top; bottom: parent.bottom } size: 30; wrap: true; align: Qt.AlignLeft | Qt.AlignVCenter; textKey: "profile_estimated_worth" }
                    BodyText { id: estimatedWorthText; objectName: "estimatedWorth"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 36; color: Theme.plum; align: Qt.AlignRight }
                }
                    }
                }

                BodyText { width: parent.width; size: 30; align: Qt.AlignLeft; textKey: "profile_last_items" }
                Row {
                    spacing: 18
                    Well { width: 132; height: 132; color: Theme.cream; Picture { id: item0; anchors { fill: parent; margins: 10 } } }
                    Well { width: 132; height: 132; color: Theme.cream; Picture { id: item1; anchors { fill: parent; margins: 10 } } }
                    Well { width: 132; height: 132; color: Theme.cream; Picture { id: item2; anchors { fill: parent; margins: 10 } } }
                    Well { width: 132; height: 132; color: Theme.cream; Picture { id: item3; anchors { fill: parent; margins: 10 } } }
                    Well { width: 132; height: 132; color: Theme.cream; Picture { id: item4; anchors { fill: parent; margins: 10 } } }
                }
            }
        }
    }
}
