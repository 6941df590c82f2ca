import Plumtide.Kit

// One bag of the row: a sack with its reward on it, the total below, and the latest gain above. The sack and its total
// stand on a slab of their own, so that they read alike over whatever the round's background shows behind them.
Item {
    id: bag

    property alias icon: rewardIcon.source
    property string currency: "None"

    width: 150
    height: 170
    visible: false

    View { type: "RewardBagView"; property string currencyType: bag.currency; property Item animator: appear }

    Slab { objectName: "plate"; x: 5; y: -6; width: 140; height: 182; radius: 30; lip: 8; shadow: 6 }

    Item {
        id: bagImageTransform
        objectName: "bagImage"
        x: 15; y: 0; width: 120; height: 120

        Picture { anchors.fill: parent; source: "Bags/sack" }
        Picture { id: rewardIcon; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } width: 62; height: 62 }
    }
    Well {
        id: textLayoutElement
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112; width: 60; height: 50
        color: Theme.ink
        radius: 25

        Heading { id: rewardAmountText; objectName: "total"; anchors.centerIn: parent; width: Math.max(parent.width, 60); height: 50; size: 34 }
    }
    Item {
        id: updatedRewardCanvasGroup
        objectName: "gain"
        x: 0; y: -40; width: parent.width; height: 50
        visible: false

        Heading { id: updatedRewardText; anchors.fill: parent; size: 40; color: Theme.gold }
    }

    StateAnimator {
        id: appear
        Clip {
            name: "Appear"
            Track { target: bagImageTransform; property: "scale"; times: [0, 0.3]; values: [0, 1]; ease: "OutBack" }
            Cue { time: 0.3; event: "SetReady" }
        }
        Clip { name: "Ready" }
    }
}
