import Plumtide.Kit

CellBurst { count: 7 }
