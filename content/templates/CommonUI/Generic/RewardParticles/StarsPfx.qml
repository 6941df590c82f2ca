import Plumtide.Kit

RewardParticles { source: "Icons/star" }
