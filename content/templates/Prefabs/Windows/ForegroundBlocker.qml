import Plumtide.Kit

TapBlocker { visible: false }
