import Plumtide.Kit

RewardParticles { source: "Icons/bolt" }
