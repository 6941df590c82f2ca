import Plumtide.Kit

RewardParticles { source: "Currencies/Supplies" }
