import Plumtide.Engine
import Plumtide.Kit

// A place in the top bar, whose two counters take turns.
Item {
    width: first.width
    height: first.height

    View { type: "TopBarCurrencySlotComponent"; property var currencyComponents: [first, second] }

    TopBarCounter { id: first }
    TopBarCounter { id: second }
}
