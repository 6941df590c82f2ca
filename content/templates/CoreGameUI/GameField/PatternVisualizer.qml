import Plumtide.Kit

// Over the cards: the lines through combos, and the reward particles on their way to the bags.
Item {
    objectName: "patternVisualizer"
    anchors.fill: parent

    View { type: "PatternVisualizerComponentView"; property string lineMaterial: "CoreGameUI/GameField/PatternLine.prefab" }

    Item { id: supplyParent; anchors.fill: parent }
}
