import Plumtide.Kit
import "../"

// The part of the clubhouse that can be built next.
BuyableCard { objectName: "sectionCard"; viewType: "ResultsSectionCard"; nameKey: "lbl_results_build_section" }
