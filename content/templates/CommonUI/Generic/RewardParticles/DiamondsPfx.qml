import Plumtide.Kit

RewardParticles { source: "Currencies/Diamonds" }
