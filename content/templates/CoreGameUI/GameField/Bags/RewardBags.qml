import Plumtide.Kit

// The row of reward bags. Its origin is its right edge; bags appear from there leftwards as their first rewards come.
// Turned, it makes a column; the bags and the badge stay upright.
Item {
    id: manager

    objectName: "rewardBags"
    width: 0
    height: 0

    property alias badgePlace: doubleRewardContainer.place
    property real elementWidth: 150
    property real initialElementDistance: 75

    View {
        type: "RewardBagManager"
        property real elementWidth: manager.elementWidth
        property real initialElementDistance: manager.initialElementDistance
        property real elementHalfHeight: 25
        property var multiplierFontMaterial: ({ face: Theme.gold, outline: Theme.ink })
        property var orderedSupplyBags: [coins, diamonds, energy, supplies, collectibles]
    }

    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 25 }
        layoutDirection: Qt.RightToLeft
        anchors.rightMargin: manager.initialElementDistance - 75
        spacing: manager.elementWidth - 150
        height: 170

        RewardBag { id: coins; rotation: -manager.rotation; objectName: "bag2"; currency: "Coins"; icon: "Currencies/Coins" }
        RewardBag { id: diamonds; rotation: -manager.rotation; objectName: "bag6"; currency: "Diamonds"; icon: "Currencies/Diamonds" }
        RewardBag { id: energy; rotation: -manager.rotation; objectName: "bag5"; currency: "Energy"; icon: "Currencies/Energy" }
        RewardBag { id: supplies; rotation: -manager.rotation; objectName: "bag210"; currency: "Supplies"; icon: "Currencies/Supplies" }
        RewardBag { id: collectibles; rotation: -manager.rotation; objectName: "bag0"; currency: "None"; icon: "Currencies/Present" }
    }

    Item {
        id: doubleRewardContainer
        objectName: "multiplier"
        property point place: Qt.point(-150, 110)
        x: place.x; y: place.y; width: 140; height: 140
        rotation: -manager.rotation
        visible: false

        Item {
            id: multiplierSpinner
            anchors.fill: parent
            scale: 0.8
            // It spins only while it shows: a running animation keeps the window drawing frames even while it is hidden.
            Picture {
                anchors.fill: parent; source: "Effects/rays"; opacity: 0.8
                RotationAnimation on rotation { from: 0; to: 360; duration: 6000; loops: Animation.Infinite; running: doubleRewardContainer.visible }
            }
        }
        Item {
            id: multiplierIconContainer
            anchors.fill: parent
            Picture { id: multiplierImage; anchors.centerIn: parent; width: 100; height: 100; source: "PowerUpImg/powerup_award_2x" }
        }
    }
}
