import Plumtide.Engine
import Plumtide.Kit

// White text with an ink outline and a small drop.
BodyText {
    size: 52
    color: Theme.white
    outline: Math.max(3, size / 11)
    drop: size / 14
}
