import Plumtide.Kit

// A reward that waits over a piece of furniture: a bobbing bubble with a coin, to be tapped.
Item {
    id: bubble

    objectName: "rewardBubble"

    View { type: "SectionRewardComponent"; property Item centerTransform: centre }

    Collider { objectName: "tapArea"; x: -70; y: -210; width: 140; height: 150; round: true }

    Item {
        id: hover
        y: -140

        Item { id: centre }
        Slab { x: -62; y: -62; width: 124; height: 124; radius: 62; color: Theme.cream; lip: 8; shadow: 10; gloss: true }
        Icon { x: -42; y: -46; width: 84; name: "coin" }
        Slab { x: -14; y: 54; width: 28; height: 28; radius: 14; color: Theme.cream; lip: 0; shadow: 0; outline: 4 }
    }

    Tween { target: hover; property: "y"; from: -140; to: -158; duration: 0.9; ease: "InOutQuad"; loops: -1; yoyo: true; autoPlay: true; wholePixels: true }
}
