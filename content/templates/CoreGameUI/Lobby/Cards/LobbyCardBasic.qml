import Plumtide.Kit

LobbyCard { objectName: "cardBasic"; color: Theme.action; typeKey: "lbl_cardtype_name_basic" }
