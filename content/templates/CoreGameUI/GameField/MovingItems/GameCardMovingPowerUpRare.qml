import Plumtide.Kit

MovingPowerUp { color: Theme.action }
