import QtQuick
import Plumtide.Native

// Of the toggles that name this as their group, one is on at a time.
Item {
    property Item current: null
    property bool allowSwitchOff: false
}
