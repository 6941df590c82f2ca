import Plumtide.Kit

// A page of two places, one to each side and a little apart in height.
CatalogPage2 { staggered: true }
