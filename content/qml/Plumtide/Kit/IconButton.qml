import Plumtide.Engine
import Plumtide.Kit

SlabButton {
    width: 104
    height: width
}
