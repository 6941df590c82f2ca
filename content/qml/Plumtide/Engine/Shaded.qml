import QtQuick
import Plumtide.Native

// Draws the pictures of the enclosing item with a material of its own, loaded from a config asset.
View {
    property string material

    type: "Platform::Renderer"
    widget: true
}
