import Plumtide.Kit

// Bursting coins. On a cell that a coin booster paid out on, it also shows the booster.
RewardParticles {
    id: particles
    source: "Currencies/Coins"
    explodes: true

    View { type: "RewardingPowerUpEffectComponent"; property Item look: look; property Item particleEmitter: particles; property real killTime: 3 }
    PowerUpCellLook { id: look; source: "PowerUpImg/powerup_free_coins"; color: Theme.gold }
}
