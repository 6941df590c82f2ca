import Plumtide.Kit
import "../"

// An item of the catalog.
BuyableCard { objectName: "catalogCard"; viewType: "ResultsCatalogCard"; nameKey: "lbl_results_catalog_item" }
