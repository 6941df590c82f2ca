import Plumtide.Kit

// Shown while the day holds no mission, or while the missions have not come from the server.
Item {
    objectName: "noMissions"
    width: 1180
    height: 520

    Icon { objectName: "icon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 } width: 180; height: 180; name: "star" }
    Heading { objectName: "title"; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 270 } height: 80; size: 48; color: Theme.plum; outline: 0; drop: 0; textKey: "missions_none_title" }
    BodyText { objectName: "text"; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 360; margins: 120 } height: 100; size: 32; wrap: true; color: Theme.ink; textKey: "missions_none_text" }
}
