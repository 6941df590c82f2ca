import Plumtide.Kit

// The meter of the round's power-ups: a ring that fills with energy around the power-up that fires when it is full.
Item {
    id: meter

    objectName: "powerUpMeter"
    width: 220
    height: 270

    View {
        type: "PowerUpComponentView"
        property var rarityFrames: [common, rare, epic, legendary]
        property var rarityFills: [common.fill, rare.fill, epic.fill, legendary.fill]
        property real energyFillTime: 0.4
        property real spinMaxAlpha: 0.8
    }

    Item {
        id: body
        x: 0; y: 0; width: 220; height: 220
        opacity: 0
        scale: 0.6

        Picture { id: spinGlow; anchors.fill: parent; anchors.margins: -40; source: "Effects/rays"; opacity: 0 }
        RarityRing { id: common; color: Theme.go }
        RarityRing { id: rare; color: Theme.action }
        RarityRing { id: epic; color: "#9B59E8" }
        RarityRing { id: legendary; color: Theme.gold }

        Slab {
            anchors.centerIn: parent
            width: 150; height: 150
            radius: 75
            color: Theme.action
            lip: 8

            Picture { id: picture; objectName: "picture"; anchors.centerIn: parent; width: 120; height: 120 }
        }
    }
    Slab {
        id: titlePlate
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200; width: 220; height: 64
        color: Theme.plum
        radius: 32
        lip: 6
        opacity: body.opacity

        Heading { id: title; objectName: "title"; anchors.fill: parent; anchors.margins: 8; size: 28 }
    }

    StateAnimator {
        id: animator
        parameters: ({ isVisible: false, isActive: false })

        Clip {
            name: "Hidden"; when: !animator.parameters.isVisible
            Track { target: body; property: "opacity"; times: [0, 0.2]; values: [body.opacity, 0] }
            Track { target: body; property: "scale"; times: [0, 0.2]; values: [body.scale, 0.6] }
        }
        Clip {
            name: "Shown"; when: animator.parameters.isVisible && !animator.parameters.isActive
            Track { target: body; property: "opacity"; times: [0, 0.25]; values: [body.opacity, 1] }
            Track { target: body; property: "scale"; times: [0, 0.25]; values: [body.scale, 1]; ease: "OutBack" }
        }
        Clip {
            name: "Switching"; when: animator.parameters.isActive
            Track { target: body; property: "scale"; times: [0, 0.2, 0.45]; values: [1, 0.2, 1]; ease: "InOutQuad" }
            Cue { time: 0.2; event: "OnAnimationSwitchTriggered" }
        }
    }
}
