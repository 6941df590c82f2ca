import QtQml

// Tells the view that its clip has reached `time` (in seconds).
QtObject {
    property real time: 0
    property string event
    property int value: 0
}
