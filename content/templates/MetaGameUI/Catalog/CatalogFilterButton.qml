import Plumtide.Kit

// A button of the catalog's quick selector: on, it lets the carousel show its collections.
Item {
    id: filter

    property string viewType: "CatalogTypeFilterItem"
    property var catalogTypes: []
    property bool startValue: true
    property alias textKey: button.textKey
    property alias icon: button.icon
    readonly property bool selected: animator.parameters.selected

    width: 250
    height: 88

    View {
        type: filter.viewType
        property var catalogTypes: filter.catalogTypes
        property bool startValue: filter.startValue
        property Item newCatalogEffectContainer: marker
    }

    SlabButton {
        id: button

        anchors.fill: parent
        color: filter.selected ? Theme.sunset : Theme.night
        textSize: 30
    }
    Badge { id: marker; objectName: "new"; anchors { right: parent.right; rightMargin: -10; top: parent.top; topMargin: -12 } text: "!"; visible: false }

    StateAnimator {
        id: animator

        parameters: ({ selected: false })

        Clip {
            name: "Off"; from: ["Off", "On"]
            when: !animator.parameters.selected
            Track { target: button; property: "opacity"; times: [0, 0.15]; values: [button.opacity, 0.8] }
        }
        Clip {
            name: "On"; from: ["Off", "On"]
            when: animator.parameters.selected
            Track { target: button; property: "opacity"; times: [0, 0.15]; values: [button.opacity, 1] }
            Track { target: button; property: "scale"; times: [0, 0.1, 0.25]; values: [1, 1.06, 1] }
        }
    }
}
