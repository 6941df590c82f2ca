import Plumtide.Kit

RewardParticles { source: "Currencies/Coins"; explodes: true }
