import Plumtide.Kit

// The opening film: dusk over Plumtide, its dark old clubhouse, and Devade with the key that lights it up again.
// It is laid out on a stage of 1920 by 1080 that covers the screen, and played by the animator's first state.
Item {
    id: film
    objectName: "introFilm"
    anchors.fill: parent
    clip: true

    // The words stay on the screen whatever its shape, while the picture covers it.
    component Caption: Item {
        property alias textKey: line.textKey

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        width: Math.min(1400, parent.width - 160)
        height: 150
        opacity: 0

        Slab { anchors.fill: parent; color: Theme.plum; opacity: 0.82; lip: 8 }
        Heading { id: line; anchors { fill: parent; margins: 24 } size: 50; minimumSize: 30; wrap: true; align: Qt.AlignCenter }
    }

    Rectangle { anchors.fill: parent; color: Theme.ink }

    Item {
        id: stage
        width: 1920
        height: 1080
        anchors.centerIn: parent
        scale: Math.max(film.width / width, film.height / height)

        Picture { id: sky; width: 1920; height: 1080; source: "Intro/sky" }
        Picture { id: sun; x: 1060; y: 430; width: 600; height: 600; source: "Intro/sun" }
        Picture { id: town; x: 0; y: 300; width: 3200; height: 420; source: "Intro/town" }
        Picture { id: sea; x: 0; y: 710; width: 2600; height: 390; source: "Intro/sea" }
        Picture { id: lighthouse; x: 60; y: 420; width: 300; height: 360; source: "BaseWorldSprites/Buildings/lighthouse" }
        Picture { id: boat; x: -320; y: 660; width: 260; height: 240; source: "BaseWorldSprites/Vehicles/boat_gold" }

        // Devade's scene spans 1760 of the stage's width and 920 of its height. Where the screen shows less of it, as
        // at 4:3 and at 21:9, the clubhouse, Devade and the key come closer together, standing on the bottom edge of
        // what is shown, so that none is cut off.
        Item {
            readonly property real shownWidth: film.width / stage.scale
            readonly property real shownHeight: film.height / stage.scale

            y: -(stage.height - shownHeight) / 2
            width: stage.width
            height: stage.height
            transformOrigin: Item.Bottom
            scale: Math.min(1, shownWidth / 1760, shownHeight / 920)

            Item {
                id: clubhouse
                x: 360
                y: 1200
                width: 1200
                height: 840

                Picture { anchors.fill: parent; source: "Intro/clubhouse_dark" }
                Picture { id: litClubhouse; anchors.fill: parent; source: "Intro/clubhouse_lit"; opacity: 0 }
            }

            Picture {
                id: devade
                x: 2000
                y: 330
                width: 520
                height: 740
                source: "NPC/Characters/Poses/npcpose_devade_formal_default"
            }
            Picture { id: key; x: 1460; y: 520; width: 300; height: 126; source: "Intro/key"; opacity: 0; rotation: -20 }
        }

    }

    Logo { id: title; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 } size: 220; opacity: 0 }
    Caption { id: caption1; objectName: "caption1"; textKey: "intro_caption_1" }
    Caption { id: caption2; objectName: "caption2"; textKey: "intro_caption_2" }
    Caption { id: caption3; objectName: "caption3"; textKey: "intro_caption_3" }
    Caption { id: caption4; objectName: "caption4"; textKey: "intro_caption_4" }
    Rectangle { id: curtain; anchors.fill: parent; color: Theme.ink; opacity: 1 }

    StateAnimator {
        id: animator

        Clip {
            name: "Film"
            length: 25

            Track { target: curtain; property: "opacity"; times: [0, 1.2, 23.6, 25]; values: [1, 0, 0, 1] }
            // Dusk over the town.
            Track { target: sun; property: "y"; times: [0, 25]; values: [360, 560]; ease: "Linear" }
            Track { target: town; property: "x"; times: [0, 25]; values: [0, -900]; ease: "Linear" }
            Track { target: sea; property: "x"; times: [0, 25]; values: [0, -500]; ease: "Linear" }
            Track { target: lighthouse; property: "x"; times: [0, 25]; values: [60, -700]; ease: "Linear" }
            Track { target: boat; property: "x"; times: [0.5, 13]; values: [-320, 2100]; ease: "Linear" }
            Track { target: boat; property: "rotation"; times: [0, 1.5, 3, 4.5, 6, 7.5, 9, 10.5, 12]; values: [0, 3, -2, 3, -2, 3, -2, 3, 0] }
            Track { target: title; property: "opacity"; times: [1, 2.2, 5.6, 6.6]; values: [0, 1, 1, 0] }
            Track { target: title; property: "scale"; times: [1, 2.2]; values: [0.7, 1]; ease: "OutBack" }
            Track { target: caption1; property: "opacity"; times: [2.6, 3.1, 7.4, 7.9]; values: [0, 1, 1, 0] }
            // The old clubhouse, dark.
            Track { target: clubhouse; property: "y"; times: [7.6, 9.4]; values: [1200, 190]; ease: "OutCubic" }
            Track { target: caption2; property: "opacity"; times: [9.2, 9.7, 13.6, 14.1]; values: [0, 1, 1, 0] }
            // Devade and the key.
            Track { target: clubhouse; property: "x"; times: [13.6, 14.8]; values: [360, 140]; ease: "InOutCubic" }
            Track { target: devade; property: "x"; times: [13.8, 15.2]; values: [2000, 1340]; ease: "OutBack" }
            Track { target: devade; property: "y"; times: [15.2, 15.5, 15.8, 16.1]; values: [330, 300, 330, 315] }
            Track { target: caption3; property: "opacity"; times: [15, 15.5, 19.4, 19.9]; values: [0, 1, 1, 0] }
            Track { target: key; property: "opacity"; times: [17.2, 17.5]; values: [0, 1] }
            Track { target: key; property: "x"; times: [17.2, 18.8]; values: [1460, 590]; ease: "InOutCubic" }
            Track { target: key; property: "y"; times: [17.2, 18, 18.8]; values: [520, 380, 640]; ease: "InOutSine" }
            Track { target: key; property: "rotation"; times: [17.2, 18.8]; values: [-20, 340] }
            Track { target: key; property: "scale"; times: [18.8, 19.4, 20]; values: [1, 1.3, 0] }
            // The lights come on.
            Track { target: litClubhouse; property: "opacity"; times: [19.6, 20.2]; values: [0, 1] }
            Track { target: clubhouse; property: "scale"; times: [19.6, 20, 20.5]; values: [1, 1.06, 1]; ease: "OutBack" }
            Track { target: caption4; property: "opacity"; times: [20.4, 20.9, 23.2, 23.7]; values: [0, 1, 1, 0] }
        }
    }
}
