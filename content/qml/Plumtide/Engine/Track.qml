import QtQml

// Leads a property through `values`, which it reaches at `times` (in seconds).
QtObject {
    property QtObject target
    property string property
    property var times: [0]
    property var values: []
    property string ease: "InOutSine"
}
