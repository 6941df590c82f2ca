import Plumtide.Kit

// A collection in the catalog's carousel: its cover, tapped to bring it to the middle. Without a collection it is a
// placeholder, an empty shelf.
Item {
    id: entry

    property bool placeholder: false

    // Below the top of the carousel, which would cut off the tag of a collection that is new.
    y: 30
    width: 300
    height: 440

    View { type: "CatalogCarouselItem" }

    Item {
        id: body

        anchors.fill: parent
        scale: 0.86
        transformOrigin: Item.Bottom

        Picture {
            id: halo

            anchors { fill: parent; margins: -40 }
            source: "Effects/glow"
            tint: Theme.gold
            opacity: 0
        }
        CatalogCover { id: coverComponent; objectName: "cover"; visible: !entry.placeholder }
        Slab {
            anchors.fill: parent
            radius: 30
            color: Theme.night
            opacity: 0.55
            lip: 0
            shadow: 0
            visible: entry.placeholder

            Icon { anchors.centerIn: parent; width: 110; name: "star"; opacity: 0.4 }
        }
        Button { id: itemButton; objectName: "entry"; anchors.fill: parent }
        Item {
            id: newCatalogEffect

            objectName: "new"
            anchors { right: parent.right; rightMargin: -16; top: parent.top; topMargin: -16 }
            width: 110; height: 56

            Picture { anchors { fill: parent; margins: -24 } source: "Effects/sparkle"; tint: Theme.gold }
            Slab { anchors.fill: parent; radius: 24; color: Theme.daub; lip: 5; shadow: 4; rotation: 8 }
            Heading { anchors { fill: parent; margins: 6 } size: 28; textKey: "catalog_new"; rotation: 8 }
        }
    }

    StateAnimator {
        id: animator

        parameters: ({ active: false })

        Clip {
            name: "Idle"; from: ["Idle", "Active"]
            when: !animator.parameters.active
            Track { target: body; property: "scale"; times: [0, 0.2]; values: [body.scale, 0.86]; ease: "OutQuad" }
            Track { target: halo; property: "opacity"; times: [0, 0.2]; values: [halo.opacity, 0] }
        }
        Clip {
            name: "Active"; from: ["Idle", "Active"]
            when: animator.parameters.active
            Track { target: body; property: "scale"; times: [0, 0.25]; values: [body.scale, 1]; ease: "OutBack" }
            Track { target: halo; property: "opacity"; times: [0, 0.25]; values: [halo.opacity, 0.9] }
        }
    }
}
