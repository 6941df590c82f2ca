import Plumtide.Kit

RewardParticles { source: "Icons/gift"; size: Qt.point(1.1, 1.1) }
