import Plumtide.Kit

RewardParticles { source: "Currencies/WoodenLog"; explodes: true }
