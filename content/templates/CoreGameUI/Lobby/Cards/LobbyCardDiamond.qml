import Plumtide.Kit

LobbyCard { objectName: "cardDiamond"; color: Theme.diamond; typeKey: "lbl_cardtype_name_diamond" }
