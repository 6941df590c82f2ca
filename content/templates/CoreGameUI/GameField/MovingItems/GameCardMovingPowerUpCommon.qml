import Plumtide.Kit

MovingPowerUp { color: Theme.go }
