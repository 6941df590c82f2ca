import QtQuick
import Plumtide.Native

// A viewport through which `content`, one of its children, is dragged.
Flickable {
    id: view

    property bool interactable: true
    property Item content: contentItem.children[0]

    clip: true
    interactive: interactable
    flickableDirection: Flickable.VerticalFlick
    contentWidth: content ? content.width : 0
    contentHeight: content ? content.height : 0

    View { type: "Platform::ScrollView"; widget: true }
}
