import Plumtide.Kit

CellBurst {
    Heading { id: praise; x: -width / 2; size: 48; color: Theme.gold; textKey: "lbl_daub_goodjob" }
    StateAnimator {
        Clip {
            name: "Rise"
            Track { target: praise; property: "y"; times: [0, 1]; values: [-40, -130]; ease: "OutQuad" }
            Track { target: praise; property: "opacity"; times: [0, 0.7, 1]; values: [1, 1, 0] }
        }
    }
}
