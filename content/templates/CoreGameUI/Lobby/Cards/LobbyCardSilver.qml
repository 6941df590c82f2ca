import Plumtide.Kit

LobbyCard { objectName: "cardSilver"; color: Theme.silver; typeKey: "lbl_cardtype_name_silver" }
