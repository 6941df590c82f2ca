import Plumtide.Kit

// The look of a mission's row: its giver, its picture, the objective with its bar and the time left, the rewards, and
// the buttons. Each kind of row puts its view on it.
Item {
    id: row

    readonly property Item collectButton: collect
    readonly property Item deleteMissionButton: reroll
    readonly property Item missionButton: go
    readonly property Item giveAwayButton: give
    readonly property Item missionImage: picture
    readonly property Item missionIconParent: pictureHolder
    readonly property Item descriptionLocalizedText: description
    readonly property Item progressSlider: bar
    readonly property Item progressTextField: progressText
    readonly property var rewardList: [reward0, reward1, reward2]
    readonly property Item itemAnimator: animator
    readonly property Item npcAvatarRoot: giverRoot
    readonly property Item currencyComponentView: askedCurrency
    readonly property Item collectButtonText: collect.label
    readonly property Item collectLoadingObject: loading
    readonly property Item scaled: card
    property bool givesAway: false

    // The figure stands clear of the buttons below, which lie in the same column.
    component RewardSlot: Item {
        id: slot

        readonly property Item image: rewardImage
        width: 104
        height: 98

        View {
            type: "PTDMissionReward"
            property Item rewardImage: rewardImage
            property Item rewardAmountTextField: rewardAmount
            property Item rewardCurrencyView: currency
        }

        Picture { id: rewardImage; anchors.horizontalCenter: parent.horizontalCenter; width: 60; height: 60 }
        Item {
            id: currency
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60; height: 60
            View { type: "CurrencyComponentView"; property Item currencyImage: currencyImage; property Item currencyAmount: currencyAmount }
            Picture { id: currencyImage; anchors.fill: parent }
            Item { id: currencyAmount; visible: false; Heading { anchors.fill: parent } }
        }
        Heading { id: rewardAmount; objectName: "rewardAmount"; y: 60; width: parent.width; height: 38; size: 32 }
    }

    width: 1180
    height: 200

    Slab {
        id: card

        anchors.fill: parent
        radius: 40
        lip: 8
        color: Theme.white

        // Above the picture, which the giver's cheer may cover.
        Item {
            id: giverRoot
            x: 28; y: 25; width: 150; height: 150
            z: 1
        }
        Well {
            x: 200; y: 30; width: 140; height: 140
            radius: 32

            Item {
                id: pictureHolder
                anchors { fill: parent; margins: 16 }
                Picture { id: picture; objectName: "missionPicture"; anchors.fill: parent }
            }
            Item {
                id: askedCurrency

                objectName: "askedCurrency"
                anchors { fill: parent; margins: 16 }
                visible: false
                View { type: "CurrencyComponentView"; property Item currencyImage: askedImage; property Item currencyAmount: askedAmount }
                Picture { id: askedImage; anchors.fill: parent }
                Item { id: askedAmount; visible: false; Heading { anchors.fill: parent } }
            }
        }
        BodyText {
            id: description

            objectName: "objective"
            x: 362; y: 14; width: 430; height: 92
            align: Qt.AlignLeft | Qt.AlignVCenter
            size: 32
            wrap: true
            color: Theme.ink

            View { type: "LocalizedText"; property string localizedKey: "mission_description_00001" }
        }
        ProgressBar { id: bar; x: 362; y: 108; width: 430; height: 46; color: Theme.go }
        Heading { id: progressText; objectName: "progress"; anchors.fill: bar; size: 30 }
        // Under the bar and clear of the row's lip.
        Row {
            x: 362; y: 158; height: 30
            spacing: 8
            View { type: "MissionTimerComponent"; property Item missionUpdateTimerText: timeLeft }
            Icon { width: 30; height: 30; name: "clock" }
            BodyText { id: timeLeft; objectName: "timeLeft"; width: 200; height: 30; size: 26; align: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.plum }
        }
        Row {
            x: 810; y: 16
            spacing: 0
            RewardSlot { id: reward0; objectName: "reward0" }
            RewardSlot { id: reward1; objectName: "reward1" }
            RewardSlot { id: reward2; objectName: "reward2" }
        }
        Item {
            x: 800; y: 132; width: 356; height: 60

            SlabButton { id: collect; objectName: "collect"; anchors.fill: parent; color: Theme.go; textKey: "missions_collect"; textSize: 36; visible: false }
            Spinner { id: loading; anchors.centerIn: parent; width: 52; visible: false }
            SlabButton { id: go; objectName: "go"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 250; color: Theme.action; textKey: row.givesAway ? "missions_get_more" : "missions_go"; textSize: 32 }
            SlabButton { id: give; objectName: "give"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 250; color: Theme.gold; textKey: "missions_give"; textSize: 32; visible: false }
            IconButton { id: reroll; objectName: "reroll"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 92; height: 92; icon: "scroll"; color: Theme.sunset }
        }
        Slab {
            id: done

            anchors.fill: parent
            radius: 40
            color: Theme.go
            lip: 0
            opacity: 0
            Heading { anchors { fill: parent; margins: 40 } size: 56; textKey: "missions_collected" }
        }
    }

    StateAnimator {
        id: animator

        parameters: ({ isVisible: false })

        Clip { name: "Appearing" }
        Clip {
            name: "Idle"; trigger: "idle"
            Track { target: done; property: "opacity"; values: [0] }
            Track { target: card; property: "color"; values: [Theme.white] }
        }
        Clip {
            name: "Completed"; trigger: "completed"
            Track { target: card; property: "color"; times: [0, 0.3]; values: [Theme.white, Theme.gold] }
            Track { target: collect; property: "scale"; times: [0, 0.15, 0.3]; values: [0.6, 1.12, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Collect"; trigger: "collect"
            Track { target: done; property: "opacity"; times: [0, 0.25]; values: [0, 0.85] }
        }
    }
}
