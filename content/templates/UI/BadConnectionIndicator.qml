import Plumtide.Kit

ScreenCanvas {
    View { type: "ConnectionIndicatorView" }

    Item {
        anchors.fill: parent

        Sorted { layer: "Transition"; order: 1 }

        Slab {
            id: badge

            readonly property bool urgent: animator.parameters.state === 1

            objectName: "badConnection"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            width: 620
            height: 112
            radius: height / 2
            color: urgent ? Theme.danger : Theme.night
            opacity: 0
            visible: opacity > 0

            Icon { id: icon; name: "signal"; x: 30; y: 10; width: 80 }
            Heading {
                anchors { fill: parent; leftMargin: 124; rightMargin: 40; bottomMargin: badge.lip }
                textKey: badge.urgent ? "connection_second_warning" : "connection_first_warning"
                size: 38
            }
        }
    }

    StateAnimator {
        id: animator

        parameters: ({state: 0, visible: false})

        Clip {
            name: "Hidden"; when: !animator.parameters.visible
            Track { target: badge; property: "opacity"; values: [0] }
        }
        Clip {
            name: "Shown"; when: animator.parameters.visible; loops: true
            Track { target: badge; property: "opacity"; values: [1] }
            Track { target: icon; property: "opacity"; times: [0, 0.5, 1]; values: [1, 0.35, 1] }
        }
    }
}
