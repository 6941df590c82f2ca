import Plumtide.Engine
import Plumtide.Kit

// Running text, dark unless it lies on plum.
Label {
    family: Theme.font
    bold: true
    size: 34
    color: Theme.ink
    outlineColor: Theme.ink
}
