import Plumtide.Kit

// The badge of the doubled rewards flies from the cell to the bags' multiplier.
Item {
    anchors.centerIn: parent
    View { type: "DoubleRewardsPowerUpEffectComponent"; property Item look: look; property real killTime: 2 }
    PowerUpCellLook { id: look; source: "PowerUpImg/powerup_award_2x"; color: Theme.go }
    Item {
        id: animatedIconTransform
        objectName: "doubleRewardsIcon"
        anchors.centerIn: parent
        width: 100; height: 100
        Sorted { layer: "Screen"; order: 5 }
        Picture { anchors.fill: parent; source: "PowerUpImg/powerup_award_2x" }
    }
}
