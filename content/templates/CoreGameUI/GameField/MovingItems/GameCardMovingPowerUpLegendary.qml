import Plumtide.Kit

MovingPowerUp { color: Theme.gold }
