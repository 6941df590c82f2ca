import QtQml

// One state of a StateAnimator, made of tracks and cues.
QtObject {
    default property list<QtObject> parts
    property string name
    // The state is entered while `when` holds, or when its trigger is set (and `when`, if given, holds).
    property var when
    property string trigger
    // The states from which it may be entered; any if empty.
    property var from: []
    // The state that follows when it has played through.
    property string next
    property bool loops: false
    // In seconds. It lasts at least until its last key or cue.
    property real length: 0
}
