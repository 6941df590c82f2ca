import Plumtide.Kit

// A row of the framework's own daily missions popup: the mission's picture, its objective with the bar and the time
// left, its rewards, and the buttons.
Item {
    id: row

    component RewardSlot: Item {
        width: 96
        height: 96

        View { type: "MissionReward"; property Item rewardImage: rewardImage; property Item rewardAmountTextField: rewardAmount }
        Picture { id: rewardImage; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 56; height: 56 }
        Heading { id: rewardAmount; objectName: "rewardAmount"; y: 58; width: parent.width; height: 36; size: 28 }
    }

    objectName: "missionRow"
    width: 980
    height: 176

    View {
        type: "DefaultDailyMissionListItemView"
        property Item collectButton: collect
        property Item deleteMissionButton: reroll
        property Item missionButton: go
        property Item missionImage: picture
        property Item descriptionLocalizedText: description
        property Item progressSlider: bar
        property Item progressTextField: progressText
        property var rewardList: [reward0, reward1, reward2]
    }

    Slab {
        anchors.fill: parent
        radius: 32
        lip: 6
        color: Theme.white

        Well {
            x: 20; y: 22; width: 126; height: 126
            radius: 30
            Picture { id: picture; objectName: "missionPicture"; anchors { fill: parent; margins: 14 } }
        }
        BodyText {
            id: description

            objectName: "objective"
            x: 166; y: 10; width: 390; height: 76
            align: Qt.AlignLeft | Qt.AlignVCenter
            size: 28
            wrap: true
            color: Theme.ink

            View { type: "LocalizedText"; property string localizedKey: "mission_description_00001" }
        }
        ProgressBar { id: bar; x: 166; y: 90; width: 390; height: 42; color: Theme.go }
        Heading { id: progressText; objectName: "progress"; anchors.fill: bar; size: 26 }
        Row {
            x: 166; y: 138; height: 28
            spacing: 8
            View { type: "DailyMissionTimerComponent"; property Item missionUpdateTimerText: timeLeft }
            Icon { width: 28; height: 28; name: "clock" }
            BodyText { id: timeLeft; objectName: "timeLeft"; width: 240; height: 28; size: 24; align: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.plum }
        }
        Row {
            anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 4 }
            RewardSlot { id: reward0; objectName: "reward0" }
            RewardSlot { id: reward1; objectName: "reward1" }
            RewardSlot { id: reward2; objectName: "reward2" }
        }
        Row {
            anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 16 }
            height: 60
            spacing: 12

            SlabButton { id: collect; objectName: "collect"; width: 180; height: 60; color: Theme.go; textKey: "missions_collect"; textSize: 30; visible: false }
            SlabButton { id: go; objectName: "go"; width: 180; height: 60; color: Theme.action; textKey: "missions_go"; textSize: 28 }
            IconButton { id: reroll; objectName: "reroll"; anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; icon: "scroll"; color: Theme.sunset; visible: false }
        }
    }
}
