import Plumtide.Kit

RewardParticles { source: "Currencies/Present" }
