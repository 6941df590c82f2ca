import Plumtide.Kit

Tooltip { pointsLeft: true }
