import Plumtide.Engine
import Plumtide.Kit

// A ring of bingo colours that turns while something is awaited.
Item {
    id: spinner

    width: 120
    height: width

    Repeater {
        model: Theme.columns

        Slab {
            readonly property real angle: 2 * Math.PI * index / Theme.columns.length

            x: (spinner.width - width) * (1 + Math.sin(angle)) / 2
            y: (spinner.height - height) * (1 - Math.cos(angle)) / 2
            width: spinner.width * 0.34
            height: width
            color: modelData
            outline: 4
            lip: 0
            shadow: 0
            light: 0.45
        }
    }
    NumberAnimation on rotation { from: 0; to: 360; duration: 1300; loops: Animation.Infinite; running: spinner.visible }
}
