import Plumtide.Kit

// The row of reward bags. Its origin is its right edge; bags appear from there leftwards as their first rewards come.
Item {
    id: manager

    objectName: "rewardBags"
    width: 0
    height: 0

    View {
        type: "RewardBagManager"
        property real elementWidth: 150
        property real initialElementDistance: 75
        property real elementHalfHeight: 25
        property var multiplierFontMaterial: ({ face: Theme.gold, outline: Theme.ink })
        property var orderedSupplyBags: [coins, diamonds, energy, supplies, collectibles]
    }

    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 25 }
        layoutDirection: Qt.RightToLeft
        height: 170

        RewardBag { id: coins; objectName: "bag2"; currency: "Coins"; icon: "Currencies/Coins" }
        RewardBag { id: diamonds; objectName: "bag6"; currency: "Diamonds"; icon: "Currencies/Diamonds" }
        RewardBag { id: energy; objectName: "bag5"; currency: "Energy"; icon: "Currencies/Energy" }
        RewardBag { id: supplies; objectName: "bag210"; currency: "Supplies"; icon: "Currencies/Supplies" }
        RewardBag { id: collectibles; objectName: "bag0"; currency: "None"; icon: "Currencies/Present" }
    }

    Item {
        id: doubleRewardContainer
        objectName: "multiplier"
        x: -150; y: 110; width: 140; height: 140
        visible: false

        Item {
            id: multiplierSpinner
            anchors.fill: parent
            scale: 0.8
            Picture { anchors.fill: parent; source: "Effects/rays"; opacity: 0.8; RotationAnimation on rotation { from: 0; to: 360; duration: 6000; loops: Animation.Infinite } }
        }
        Item {
            id: multiplierIconContainer
            anchors.fill: parent
            Picture { id: multiplierImage; anchors.centerIn: parent; width: 100; height: 100; source: "PowerUpImg/powerup_award_2x" }
        }
    }
}
