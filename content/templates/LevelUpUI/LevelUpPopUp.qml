import Plumtide.Kit

PopUpWindow {
    component Reward: Well {
        width: 200
        height: 190

        View { type: "LevelUpReward"; property Item rewardImage: image; property Item rewardAmount: amount }

        Picture { id: image; x: 45; y: 14; width: 110; height: 110 }
        BodyText { id: amount; x: 10; y: 126; width: 180; height: 52; size: 40 }
    }

    objectName: "levelUp"

    View { type: "LevelUpPopUpView"; property var rewardList: [first, second, third] }

    PopUpFrame {
        anchors.centerIn: parent
        height: 680
        closable: false
        titleKey: "level_up_title"

        Heading { id: levelText; objectName: "level"; y: 20; width: parent.width; size: 130; color: Theme.gold }
        Row {
            objectName: "rewards"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
            spacing: 24

            Reward { id: first }
            Reward { id: second }
            Reward { id: third }
        }
        SlabButton {
            id: claimButton

            objectName: "claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
            color: Theme.go
            textKey: "level_up_claim"
        }
    }
}
