import Plumtide.Kit

// Bursting energy. On a cell that an energy refill paid out on, it also shows the refill.
RewardParticles {
    id: particles
    source: "Currencies/Energy"
    explodes: true

    View { type: "RewardingPowerUpEffectComponent"; property Item look: look; property Item particleEmitter: particles; property real killTime: 3 }
    PowerUpCellLook { id: look; source: "PowerUpImg/powerup_free_energy"; color: Theme.action }
}
