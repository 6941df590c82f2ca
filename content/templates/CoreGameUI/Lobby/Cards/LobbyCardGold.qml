import Plumtide.Kit

LobbyCard { objectName: "cardGold"; color: Theme.gold; typeKey: "lbl_cardtype_name_gold" }
