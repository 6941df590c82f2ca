import Plumtide.Kit

RewardParticles { source: "Currencies/Energy"; explodes: true }
