import Plumtide.Engine
import Plumtide.Kit

// A flat, sunken area within a panel.
Slab {
    color: Theme.creamBed
    radius: 26
    outline: 4
    lip: 0
    shadow: 0
    light: 0
}
