import Plumtide.Kit

LoadingOverlay {}
