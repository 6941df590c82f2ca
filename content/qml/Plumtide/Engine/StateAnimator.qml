import QtQuick
import Plumtide.Native

// States with their clips, the first of which is where it starts. Code sets `parameters` and triggers.
Item {
    default property list<QtObject> clips
    property var parameters: ({})

    resources: View { type: "Platform::Animator"; widget: true }
}
