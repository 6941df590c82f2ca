import Plumtide.Kit

RewardParticles { source: "Icons/heart" }
