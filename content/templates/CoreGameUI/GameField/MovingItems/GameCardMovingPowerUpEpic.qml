import Plumtide.Kit

MovingPowerUp { color: "#9B59E8" }
