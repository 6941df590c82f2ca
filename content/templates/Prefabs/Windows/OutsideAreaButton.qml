import Plumtide.Kit

Button {}
