import Plumtide.Kit

Item {
    anchors.centerIn: parent
    View { type: "PowerUpEffectComponent"; property Item look: look; property real killTime: 2 }
    PowerUpCellLook { id: look; source: "PowerUpImg/powerup_instant_bingo"; color: Theme.daub }
}
