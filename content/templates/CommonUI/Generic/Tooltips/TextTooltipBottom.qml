import Plumtide.Kit

Tooltip {}
