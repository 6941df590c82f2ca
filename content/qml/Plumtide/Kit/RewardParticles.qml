import Plumtide.Engine
import Plumtide.Kit

// A reward on its way to a counter. It hops up first or, as an explosion, bursts out to all sides.
Item {
    id: emitter

    property alias source: particleSystem.source
    property alias size: particleSystem.size
    property bool explodes: false

    View {
        type: "TargetedParticleEmitter"
        property Item particleLayerSetter: emitter
        property real activationThreshold: emitter.explodes ? 0.45 : 0.25
        property real maxSwayAmount: 0.18
    }
    View { type: "ParticleLayerSetter" }

    Particles {
        id: particleSystem

        lifetime: emitter.explodes ? Qt.point(0.9, 1.1) : Qt.point(0.8, 0.8)
        speed: emitter.explodes ? Qt.point(3, 6) : Qt.point(2, 4)
        direction: emitter.explodes ? Qt.point(0, 360) : Qt.point(30, 150)
        drag: 4
        size: Qt.point(0.6, 0.75)
        spin: Qt.point(-120, 120)
        fadeOut: 0.05
        trail: 2
    }
}
