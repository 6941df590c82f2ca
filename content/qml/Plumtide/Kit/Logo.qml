import Plumtide.Engine
import Plumtide.Kit

Heading {
    text: "Plumtide"
    family: Theme.logoFont
    bold: false
    size: 180
    color: Theme.gold
    outline: size / 16
}
