import QtQuick
import Plumtide.Native

// Draws the enclosing item at this place in the order of the whole screen, whatever its parent.
View {
    property string layer: "Default"
    property int order: 0

    type: "Platform::SortingGroup"
    widget: true
}
