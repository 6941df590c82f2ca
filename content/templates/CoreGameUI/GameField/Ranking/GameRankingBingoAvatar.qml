import Plumtide.Kit

WinnerPortrait { objectName: "winner" }
