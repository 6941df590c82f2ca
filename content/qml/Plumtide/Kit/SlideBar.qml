import Plumtide.Engine
import Plumtide.Kit

// A progress bar with a knob to drag.
Slider {
    id: slider

    width: 420
    height: Theme.tapSize
    inset: knob.width / 2

    ProgressBar {
        anchors { centerIn: parent }
        width: parent.width - slider.inset
        height: 36
        color: Theme.action
        value: slider.fraction
    }
    Slab {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: (slider.width - width) * slider.fraction
        width: 68
        height: width
        color: slider.interactable ? Theme.gold : Theme.disabled
        lip: 8
        shadow: 5
        gloss: true
    }
}
