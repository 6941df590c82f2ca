import Plumtide.Kit

// A free collectible flies from the cell to its bag.
Item {
    anchors.centerIn: parent
    View { type: "CollectiblePowerUpEffectComponent"; property Item look: look; property Item particleEmitter: particles; property real killTime: 3 }
    PowerUpCellLook { id: look; source: "PowerUpImg/powerup_free_gift"; color: Theme.daub }
    RewardParticles { id: particles; source: "Currencies/Present"; explodes: true }
}
