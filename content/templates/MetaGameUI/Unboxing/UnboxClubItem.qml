import Plumtide.Kit

// A piece of furniture just out of its box: it flies to its place in the row and stands there in a glow.
Item {
    id: item

    objectName: "unboxedItem"
    width: 210
    height: 230

    View {
        type: "UnboxClubItemComponentView"
        property Item clubItemImage: picture
        property Item canvasGroup: content
        property real animateTime: 0.35
    }

    Item {
        id: content

        objectName: "content"
        width: parent.width
        height: parent.height

        Picture { id: rays; source: "Effects/rays"; anchors.centerIn: parent; width: 320; height: 320; opacity: 0.55 }
        Slab {
            anchors { fill: parent; margins: 14 }
            radius: 48
            color: Theme.cream
            lip: 10
            shadow: 12
            gloss: true
        }
        Picture { id: picture; objectName: "picture"; anchors { fill: parent; margins: 34; bottomMargin: 44 } }
        Picture { source: "Effects/sparkle"; x: 150; y: 12; width: 48; height: 48 }
    }

    Tween { target: rays; property: "rotation"; from: 0; to: 360; duration: 12; loops: -1; autoPlay: true }
}
