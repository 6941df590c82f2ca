import Plumtide.Engine
import Plumtide.Kit

// The rounded block that panels and buttons are made of.
SlabShape {
    color: Theme.plum
    outlineColor: Theme.ink
    outline: Theme.outline
    radius: 36
    lip: 12
    shadow: 10
    light: 0.14
}
