import Plumtide.Kit

// A townsperson's friendship has reached a new level: the person, the level and its gift, and one button to take it.
PopUpWindow {
    component Reward: Slab {
        width: 230
        height: 230
        color: Theme.cream

        View { type: "CurrencyComponentView"; property Item currencyImage: image; property Item currencyAmount: amount }

        Picture { id: image; x: 50; y: 18; width: 130; height: 130 }
        BodyText { id: amount; x: 14; y: 150; width: 202; height: 60; size: 46 }
    }

    objectName: "friendLevelUp"

    View { type: "FriendLevelUpPopUpView"; property var currencyViews: [first, second, third]; property Item closeWindowButton: frame.closeButton }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 1300
        height: 880

        Picture {
            x: 20; y: 60
            width: 520; height: 520
            source: "Effects/rays"
            opacity: 0.8
            Tween { property: "rotation"; from: 0; to: 360; duration: 24; ease: "Linear"; loops: -1; autoPlay: true }
        }
        Picture { id: npcImage; objectName: "npc"; x: 60; y: 60; width: 440; height: 560; source: "Icons/heart" }
        Slab {
            x: 60; y: 600; width: 440; height: 100
            color: Theme.plum
            Heading { id: npcNameText; objectName: "name"; anchors { fill: parent; margins: 12; bottomMargin: 20 } size: 48 }
        }

        PopUpFrame {
            id: frame
            x: 540; y: 10; width: 740; height: 760
            titleKey: "lbl_friend_levelup_title"

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
                spacing: 20

                Item {
                    width: 150; height: 150
                    Icon { anchors.fill: parent; name: "heart" }
                    Heading { id: levelText; objectName: "level"; anchors { centerIn: parent; verticalCenterOffset: -4 } width: 90; height: 80; size: 64 }
                }
                BodyText { anchors.verticalCenter: parent.verticalCenter; width: 460; height: 130; size: 40; wrap: true; textKey: "lbl_friend_levelup_message" }
            }
            Row {
                objectName: "rewards"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
                spacing: 16

                Reward { id: first }
                Reward { id: second }
                Reward { id: third }
            }
            SlabButton {
                id: claimButton
                objectName: "claim"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: 380
                color: Theme.go
                textKey: "btn_friend_levelup_claim"
            }
        }
    }
}
