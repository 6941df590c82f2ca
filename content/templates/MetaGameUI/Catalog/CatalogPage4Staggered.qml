import Plumtide.Kit

// A page of four places, staggered.
CatalogPage4 { staggered: true }
